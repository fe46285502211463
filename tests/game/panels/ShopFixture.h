#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Object.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/services/store/StoreService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/day/GameManager.h"
#include "game/foundation/catalogue/Catalogue.h"
#include "game/foundation/catalogue/ShopSkinScriptableObject.h"
#include "game/foundation/runtime/GameEvents.h"
#include "game/foundation/save/DataManager.h"
#include "game/foundation/save/SaveFile.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/panels/ShopCardUI.h"
#include "game/panels/ShopPanel.h"
#include "game/preparation/items/SkinnableItem.h"
#include "game/scene/GameApp.h"
#include "game/scene/MainGameScene.h"
#include "game/scene/SceneBuilder.h"
#include "support/HeadlessWorld.h"
#include "support/LoadedApp.h"
#include "support/TestTemp.h"

namespace game::testing {

// The whole main scene on the shipped catalogue, on a fresh save in a temporary data folder, with the
// store a test installs (the desktop one by default) in place before the scene starts. The first Step
// has run: the game manager has started and the offer cards have asked the store for their products.
class ShopFixture : public LoadedApp {
public:
    void SetUp() override {
        ASSERT_TRUE(loaded_);
        static std::atomic<int> serial{0};
        dir = engine::TestTemp() / ("zv_shop_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::DataFolder::Override(dir);
        engine::Preferences::UseMemory();
        GameEvents::ClearAll();
        engine::StoreService::Install(store);
        headless = std::make_unique<engine::HeadlessWorld>();
        headless->BuildScene(
            [this](engine::Scene&) { scene = MainGameScene::Build(builder, app_->catalogue()); });
        headless->Step();
        shop = ShopPanel::Instance();
    }
    void TearDown() override {
        headless.reset();
        engine::StoreService::Install(nullptr);
        GameEvents::ClearAll();
        engine::DataFolder::Override({});
        std::filesystem::remove_all(dir);
    }

    GameDataVersion5& Data() { return *DataManager::GameData(); }
    void Seconds(float seconds) { headless->Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // Opens the shop and lets a frame pass.
    void OpenShop() {
        shop->Open();
        headless->Step();
    }
    ShopCardUI* Card(const std::string& key) {
        for (ShopCardUI* card : shop->decorCards())
            if (card->ShopItem()->key == key) return card;
        ADD_FAILURE() << "no card for " << key;
        return nullptr;
    }
    const ShopSkinScriptableObject& Skin(const std::string& key) {
        for (const ShopSkinScriptableObject* skin : app_->catalogue().shopDatabase.decorData)
            if (skin->key == key) return *skin;
        throw std::runtime_error("no skin " + key);
    }
    void Own(const std::string& key) { Data().unlockedShopItems.push_back(Skin(key).id); }
    bool Owns(const std::string& key) {
        const auto& ids = Data().unlockedShopItems;
        return std::find(ids.begin(), ids.end(), Skin(key).id) != ids.end();
    }
    void Tap(ShopCardUI& card) { card.button->onClick().Invoke(); }
    // Some sound-effect slot plays the type now.
    static bool Playing(SoundType type) {
        for (const AudioSourceSlot& slot : SoundManager::Instance()->soundEffectAudioSourceSlots)
            if (slot.audioSourceSoundType == type) return true;
        return false;
    }
    // What the table's object of that type wears now.
    const SkinScriptableObject* Worn(ItemType type) {
        for (ISkinTarget* target : GameManager::Instance()->Settings().skinnableItems()) {
            auto* item = dynamic_cast<SkinnableItem*>(target);
            if (item != nullptr && item->itemType == type) return item->currentSkinScriptableObject;
        }
        return nullptr;
    }
    // The save file as on disk now; null when there is none. Delete it to watch for the next write.
    std::unique_ptr<GameDataVersion5> Saved() {
        const std::filesystem::path path = DataManager::SaveFilePath();
        return std::filesystem::exists(path) ? SaveFile(path).Load() : nullptr;
    }
    void DeleteSave() { std::filesystem::remove(DataManager::SaveFilePath()); }
    // The save file's writes so far, by their log lines.
    size_t Saves() {
        size_t n = 0;
        for (const std::string& line : headless->log().Texts(engine::LogLevel::Info))
            n += line.starts_with("saved to: ") ? 1 : 0;
        return n;
    }

    engine::StoreService* store = nullptr;  // set before SetUp to use another store
    std::filesystem::path dir;
    std::unique_ptr<engine::HeadlessWorld> headless;
    SceneBuilder builder{app_->sprites(), ZV_ASSET_DIR};
    MainGameScene::Objects scene;
    ShopPanel* shop = nullptr;
};

}  // namespace game::testing
