#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "game/customers/CustomerController.h"
#include "game/customers/CustomerManager.h"
#include "game/customers/OrderBubble.h"
#include "game/day/GameManager.h"
#include "game/foundation/save/DataManager.h"
#include "game/preparation/items/DragSpawnUI.h"
#include "game/preparation/items/ItemSlot.h"
#include "game/preparation/items/PreparationTable.h"
#include "game/scene/GameApp.h"
#include "game/screens/UIManager.h"
#include "play/ScriptedPlayer.h"
#include "support/HeadlessWorld.h"

namespace game::testing {

// The real main scene, headless, played with the mouse by the scripted player on the stepped clock: a new
// game (no save, no language chosen) started from the main menu, up to the day's first customer showing its
// order.
class PlayFixture : public ::testing::Test, public ScriptedPlayer {
public:
    void SetUp() override {
        engine::Preferences::UseMemory();
        engine::Files::Delete(DataManager::SaveFilePath());
        std::string error;
        ASSERT_TRUE(app.Load(&error)) << error;
        app.Start(headless.world(), false);  // straight to the main scene, past the consent gate
        Play(headless.world());
        ui = UIManager::Instance();
        game = GameManager::Instance();
        customers = CustomerManager::Instance();
        table = PreparationTable::Instance();
        ASSERT_EQ(StartTheFirstDay(), "");
    }
    void TearDown() override { engine::Files::Delete(DataManager::SaveFilePath()); }

    CustomerController& Customer() const { return FrontCustomer(); }

    GameApp app{GameApp::Options{ZV_ASSET_DIR, {}}};  // before the world, which it must outlive
    engine::HeadlessWorld headless;
    UIManager* ui = nullptr;
    GameManager* game = nullptr;
    CustomerManager* customers = nullptr;
    PreparationTable* table = nullptr;
};

}  // namespace game::testing
