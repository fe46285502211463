#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/input/InputInjector.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/customers/CustomerController.h"
#include "game/customers/CustomerManager.h"
#include "game/customers/OrderBubble.h"
#include "game/day/GameManager.h"
#include "game/foundation/save/DataManager.h"
#include "game/panels/ComicPanel.h"
#include "game/preparation/items/DragSpawnUI.h"
#include "game/preparation/items/ItemSlot.h"
#include "game/preparation/items/PreparationTable.h"
#include "game/scene/GameApp.h"
#include "game/screens/UIManager.h"
#include "support/HeadlessWorld.h"

namespace game::testing {

// The real main scene, headless, played with the mouse through the injector on the stepped clock: a new
// game (no save, no language chosen) started from the main menu, the language confirmed, the intro comic
// tapped through, the first tutorial card read, the rival's talk tapped through, and the day's first
// customer showing its order. Helpers press, move and release the mouse and find the table's places the
// way a player sees them: by where they are drawn.
class PlayFixture : public ::testing::Test {
public:
    void SetUp() override {
        engine::Preferences::UseMemory();
        engine::Files::Delete(DataManager::SaveFilePath());
        std::string error;
        ASSERT_TRUE(app.Load(&error)) << error;
        app.Start(headless.world(), false);  // straight to the main scene, past the consent gate
        headless.Step(30);
        ui = UIManager::Instance();
        game = GameManager::Instance();
        customers = CustomerManager::Instance();
        table = PreparationTable::Instance();
        Click({960, 400});  // the main menu starts day 1 behind the language window
        headless.Step(60);
        ClickButton("ConfirmButton");
        Seconds(1);  // the window fades away
        WatchTheStory();
        // The table's cards count as read, so that opening the table leads straight to it.
        for (TutorialID seen : {TutorialID::ExplainPreparingTeaThenServing, TutorialID::ExplainPreparingMilk,
                                TutorialID::ExplainWashing}) {
            DataManager::GameData()->tutorialData.MarkCompleted(seen);
        }
        for (int frame = 0; frame < 10 * 60 && !Servable(); ++frame) headless.Step();
        ASSERT_TRUE(Servable()) << "the first customer shows its order";
    }
    void TearDown() override { engine::Files::Delete(DataManager::SaveFilePath()); }
    // A tap a frame through the intro comic, then taps on the rival until its talk is over.
    void WatchTheStory() {
        for (int tap = 0; tap < 20 && ComicPanel::Instance()->IsOpen(); ++tap) {
            Click({960, 540});
            Seconds(0.4f);
        }
        // The first customer's tutorial card pauses the day: read its pages.
        Seconds(0.5f);
        for (int page = 0; page < 4 && HasButton("TutorialNextButton"); ++page)
            ClickButton("TutorialNextButton");
        for (int frame = 0; frame < 2 * 60 && customers->customerDataQueue.empty(); ++frame) headless.Step();
        for (int tap = 0; tap < 20 && !customers->customerDataQueue.empty() && !game->isTimeProgressing();
             ++tap) {
            Seconds(0.2f);
            Click(OnCustomer(Customer()));
        }
    }

    static engine::Vector2 Centre(const engine::RectTransform& rect) {
        const engine::Rect r = engine::RectTransformUtility::ScreenRect(rect);
        return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    }
    // A point at fractions of the rectangle's width and height from its lower left corner.
    static engine::Vector2 At(const engine::RectTransform& rect, float x, float y) {
        const engine::Rect r = engine::RectTransformUtility::ScreenRect(rect);
        return {r.x + r.width * x, r.y + r.height * y};
    }

    bool Servable() const {
        return !customers->customerDataQueue.empty() && customers->customerDataQueue.front()->CanBeServed();
    }
    CustomerController& Customer() const { return *customers->customerDataQueue.front(); }
    // The upper body: the counter hides the lower half.
    static engine::Vector2 OnCustomer(const CustomerController& customer) {
        return At(customer.transform(), 0.5f, 0.75f);
    }

    // ---- the pointer
    void Click(engine::Vector2 at) {
        Press(at);
        Release(at);
    }
    static bool HasButton(const std::string& name) {
        for (engine::Button* button : engine::Object::FindObjectsOfType<engine::Button>(false))
            if (button->gameObject().name() == name) return true;
        return false;
    }
    void ClickButton(const std::string& name) {
        for (engine::Button* button : engine::Object::FindObjectsOfType<engine::Button>(false)) {
            if (button->gameObject().name() == name) {
                Click(Centre(button->transform()));
                return;
            }
        }
        ADD_FAILURE() << "no active button " << name;
    }
    void Press(engine::Vector2 at) {
        input.MoveMouse(at);
        headless.Step();
        input.PressMouse(at);
        headless.Step();
    }
    // Moves the held mouse in small steps.
    void MoveTo(engine::Vector2 from, engine::Vector2 to) {
        for (int i = 1; i <= 6; ++i) {
            input.MoveMouse(from + (to - from) * (i / 6.0f));
            headless.Step();
        }
    }
    void Release(engine::Vector2 at) {
        input.ReleaseMouse(at);
        headless.Step();
    }
    void Drag(engine::Vector2 from, engine::Vector2 to) {
        Press(from);
        MoveTo(from, to);
        Release(to);
    }
    void Seconds(float seconds) { headless.Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // ---- the table's places
    static DragSpawnUI* ShelfOf(ItemType type) {
        for (DragSpawnUI* shelf : engine::Object::FindObjectsOfType<DragSpawnUI>(false)) {
            if (shelf->dragPrefabItemType == type) return shelf;
        }
        ADD_FAILURE() << "no shelf of " << EnumMemberName(type);
        return nullptr;
    }
    // The first free place of that kind that takes the item type.
    static ItemSlot* FreePlace(ItemLocation location, ItemType type) {
        for (ItemSlot* slot : engine::Object::FindObjectsOfType<ItemSlot>(false)) {
            const auto& types = slot->_acceptedItemTypes;
            if (slot->SlotLocation() == location && slot->IsEmpty() &&
                (types.empty() || std::find(types.begin(), types.end(), type) != types.end()))
                return slot;
        }
        ADD_FAILURE() << "no free " << EnumMemberName(location) << " for " << EnumMemberName(type);
        return nullptr;
    }
    // The customer's tap opens the table.
    void GoToTheTable(const CustomerController& customer) {
        Click(OnCustomer(customer));
        Seconds(0.8f);
        ASSERT_EQ(ui->currentScreenId, ScreenID::Preparation);
    }
    // A cup of that type dragged from its shelf onto a free working slot; null (with a failure) when it
    // does not stand there.
    template <class Cup>
    Cup* CupOnTheTable(ItemType type, ItemSlot*& slot) {
        slot = FreePlace(ItemLocation::InPreparationSlot, type);
        DragSpawnUI* shelf = ShelfOf(type);
        if (slot == nullptr || shelf == nullptr) return nullptr;
        Drag(Centre(shelf->transform()), Centre(slot->transform()));
        Seconds(0.3f);
        Cup* cup =
            slot->CurrentItem() != nullptr ? slot->gameObject().GetComponentInChildren<Cup>() : nullptr;
        EXPECT_NE(cup, nullptr) << "the cup stands on the slot";
        return cup;
    }

    engine::InputInjector input;
    GameApp app{GameApp::Options{ZV_ASSET_DIR, {}}};  // before the world, which it must outlive
    engine::HeadlessWorld headless;
    UIManager* ui = nullptr;
    GameManager* game = nullptr;
    CustomerManager* customers = nullptr;
    PreparationTable* table = nullptr;
};

}  // namespace game::testing
