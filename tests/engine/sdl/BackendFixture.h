#pragma once

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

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

    // A 100 x 100 panel for slicing 20 pixels in from every edge: opaque, with a top-down gradient, stripes
    // and a dot in its borders and a line along the bottom, so its middle columns are alike in every row;
    // with `dotInMiddle` one of them is not.
    static void WritePanel(const std::string& id, bool dotInMiddle) {
        std::ofstream(folder_ / "sprites" / (id + ".svg"))
            << R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)svg"
            << R"svg(<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#203040"/>)svg"
            << R"svg(<stop offset="1" stop-color="#c0a080"/></linearGradient></defs>)svg"
            << R"svg(<rect width="100" height="100" fill="url(#g)"/><rect width="12" height="100" fill="#802020"/>)svg"
            << R"svg(<rect x="90" width="6" height="100" fill="#208020"/><circle cx="10" cy="10" r="8" fill="#fff"/>)svg"
            << R"svg(<rect y="94" width="100" height="3" fill="#101010"/>)svg"
            << (dotInMiddle ? R"svg(<circle cx="50" cy="50" r="6" fill="#fff"/>)svg" : "") << "</svg>";
    }

    // The pixels of `texture` copied to the top-left of the window, as the window shows them (RGBA32, rows
    // top-down, the window's width apart).
    static std::vector<uint32_t> Shown(SDL_Texture* texture) {
        SDL_Renderer* r = backend_->window().renderer();
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(r, &w, &h);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        const SDL_Rect at{0, 0, tw, th};
        SDL_RenderCopy(r, texture, nullptr, &at);
        std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
        SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4);
        return pixels;
    }

    static inline SdlBackend* backend_ = nullptr;
    static inline std::filesystem::path folder_;
    static inline std::string whyNot_;
};

}  // namespace engine
