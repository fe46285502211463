#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/sdl/SdlBackend.h"
#include "support/TestTemp.h"

namespace engine {

// A pure-software backend over a folder of hand-written sprites, made once per test suite (opening SDL's
// video is the slow part). Tests that get no backend skip: SDL could not make even an offscreen renderer.
class BackendFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = engine::TestTemp() / ("zv_sdl_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_ / "sprites" / "ui");
        // Flat colours at a known natural size, so pixel checks do not depend on anti-aliasing.
        WriteSvg("ui/red", 64, 64, "#ff0000");
        WriteSvg("ui/white", 32, 32, "#ffffff");
        WriteSvg("ui/wide", 200, 100, "#00ff00");
        SdlWindow::UsePureSoftware();
        BackendOptions options;
        options.window.width = 640;
        options.window.height = 360;
        options.window.vsync = false;
        options.assets = folder_;
        options.background = Color::black();
        std::string error;
        backend_ = SdlBackend::Create(options, &error).release();
        if (!backend_) whyNot_ = error;
    }
    static void TearDownTestSuite() {
        delete backend_;
        backend_ = nullptr;
        std::filesystem::remove_all(folder_);
    }
    void SetUp() override {
        if (!backend_) GTEST_SKIP() << "SDL cannot make an offscreen software renderer: " << whyNot_;
    }

    static void WriteSvg(const std::string& id, int w, int h, const std::string& fill) {
        std::ofstream(folder_ / "sprites" / (id + ".svg"))
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h
            << "\" viewBox=\"0 0 " << w << " " << h << "\"><rect x=\"0\" y=\"0\" width=\"" << w
            << "\" height=\"" << h << "\" fill=\"" << fill << "\"/></svg>";
    }

    static inline SdlBackend* backend_ = nullptr;
    static inline std::filesystem::path folder_;
    static inline std::string whyNot_;
};

}  // namespace engine
