#pragma once

#include <gtest/gtest.h>

#include <string>

#include "game/scene/GameApp.h"

namespace game::testing {

// A test suite over the game's loaded assets: the app is loaded once for the suite and outlives every
// test's world.
class LoadedApp : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        app_ = new GameApp(GameApp::Options{ZV_ASSET_DIR, {}});
        std::string error;
        loaded_ = app_->Load(&error);
        ASSERT_TRUE(loaded_) << error;
    }
    static void TearDownTestSuite() {
        delete app_;
        app_ = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(loaded_); }

    static inline GameApp* app_ = nullptr;
    static inline bool loaded_ = false;
};

}  // namespace game::testing
