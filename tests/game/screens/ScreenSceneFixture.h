#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/foundation/runtime/GameEvents.h"
#include "game/scene/HudBuilder.h"
#include "game/scene/SceneBuilder.h"
#include "game/scene/SceneSprites.h"
#include "game/screens/UIManager.h"
#include "support/HeadlessWorld.h"

namespace game {

// A small authored scene for the screen manager: panels under one container, HUD elements, the manager,
// and a record of the screen events with the time since the last OpenScreen call. Time moves in frames of
// 5 ms so that every instant of a change is seen within a frame or two.
class ScreenSceneFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 0.005f;
    // Two frames: a step may begin in the frame after its instant is reached.
    static constexpr float kSlack = 0.011f;

    struct Raised {
        ScreenID id;
        float at;
    };

    void SetUp() override {
        GameEvents::ClearAll();
        GameEvents::ScreenOpenStarted.AddListener([this](ScreenID id) { started.push_back({id, elapsed}); });
        GameEvents::ScreenOpenFinished.AddListener([this](ScreenID id) {
            finished.push_back({id, elapsed});
        });
    }
    void TearDown() override { GameEvents::ClearAll(); }

    // Builds a fresh scene: `author` fills in the manager's lists, then the first frame runs its Start.
    void Build(const std::function<void()>& author) {
        headless.BuildScene([this, author](engine::Scene&) {
            container = engine::Object::Create("Panels");
            manager = engine::Object::Create("UIManager")->AddComponent<UIManager>();
            author();
        });
        headless.Step(1, kDt);
        started.clear();
        finished.clear();
        headless.log().Clear();
        elapsed = 0.0f;
    }

    // A panel as the scene builds one, sized for the test.
    AnimatedPanel* Panel(ScreenID id, engine::Vector2 size = {1920.0f, 1080.0f}) {
        AnimatedPanel* panel = builder.Screen("Panel", container, id);
        panel->rectTransform->SetAnchorMin({0.5f, 0.5f});
        panel->rectTransform->SetAnchorMax({0.5f, 0.5f});
        panel->rectTransform->SetSizeDelta(size);
        manager->screens.push_back(panel);
        return panel;
    }

    // A HUD element as the scene builds one, placed where its state says.
    UIElement* Element(UIElementState state, std::vector<ScreenID> visibleIn, std::vector<UIPosition> table,
                       engine::Vector2 visible = {}, engine::Vector2 offset = {0.0f, -100.0f}) {
        UIElement* element = HudBuilder::Element(*engine::Object::Create("HudElement"), state,
                                                 std::move(visibleIn), std::move(table), visible, offset);
        element->rectTransform->SetAnchoredPosition(state == UIElementState::Hidden ? visible + offset
                                                                                    : visible);
        manager->uIElements.push_back(element);
        return element;
    }

    void Transition(ScreenID from, ScreenID to, TransitionDirection direction = TransitionDirection::ToRight,
                    FadeStyle fade = FadeStyle::None) {
        manager->screenTransitions.push_back({"", from, to, direction, fade});
    }

    // Opens `id` and restarts the event clock at the call.
    engine::Sequence Open(ScreenID id, bool force = false) {
        elapsed = 0.0f;
        return manager->OpenScreen(id, force);
    }
    // Opens `id` and lets the change run out.
    void Settle(ScreenID id) {
        Open(id);
        Run(1.0f);
        started.clear();
        finished.clear();
    }

    // Runs frames for `seconds`; `watch` is called after each one with the time since the last Open.
    void Run(float seconds, const std::function<void(float)>& watch = {}) {
        const int frames = static_cast<int>(seconds / kDt + 0.5f);
        for (int i = 0; i < frames; ++i) {
            headless.Step(1, kDt);
            elapsed += kDt;
            if (watch) watch(elapsed);
        }
    }

    static float Alpha(const AnimatedPanel& p) { return p.canvasGroup->alpha(); }
    static float Alpha(const UIElement& e) { return e.canvasGroup->alpha(); }
    static engine::Vector2 Pos(const AnimatedPanel& p) { return p.rectTransform->anchoredPosition(); }
    static engine::Vector2 Pos(const UIElement& e) { return e.rectTransform->anchoredPosition(); }

    engine::HeadlessWorld headless;
    SceneSprites sprites{std::filesystem::path(ZV_ASSET_DIR) / "sprites"};
    SceneBuilder builder{sprites, ZV_ASSET_DIR};
    engine::Object* container = nullptr;
    UIManager* manager = nullptr;
    std::vector<Raised> started, finished;
    float elapsed = 0.0f;
};

}  // namespace game
