#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "support/HeadlessWorld.h"

namespace engine {

// Writes every pointer event it gets as "name:event" into a shared list.
class PointerRecorder : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler {
public:
    explicit PointerRecorder(std::vector<std::string>* log) : log_(log) {}
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }
    void OnPointerEnter(PointerEventData&) override { Add("enter"); }
    void OnPointerExit(PointerEventData&) override { Add("exit"); }

protected:
    void Add(const char* what) { log_->push_back(gameObject().name() + ":" + what); }

private:
    std::vector<std::string>* log_;
};

// Also takes drags, and remembers what lay under the pointer at the last drag event.
class DragRecorder : public PointerRecorder,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    using PointerRecorder::PointerRecorder;
    void OnBeginDrag(PointerEventData& d) override {
        Add("begin");
        lastUnder = d.pointerCurrentObject();
        if (onBegin) onBegin(d);
    }
    void OnDrag(PointerEventData& d) override {
        Add("drag");
        lastUnder = d.pointerCurrentObject();
        if (onDrag) onDrag(d);
    }
    void OnEndDrag(PointerEventData& d) override {
        Add("end");
        lastUnder = d.pointerCurrentObject();
        if (onEnd) onEnd(d);
    }
    Object* lastUnder = nullptr;
    std::function<void(PointerEventData&)> onBegin, onDrag, onEnd;
};

// A 1920 x 1080 overlay canvas with a raycaster and an event system, driven by an injector.
class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        world.BuildScene([this](Scene&) {
            canvasObject = Object::Create("Canvas");
            canvas = canvasObject->AddComponent<Canvas>();
            canvasObject->AddComponent<GraphicRaycaster>();
            Object::Create("EventSystem")->AddComponent<EventSystem>();
        });
        world.Step();
    }

    // A child rect of `parent` (the canvas when null) covering x, y, w, h from the parent's bottom-left.
    Object* Box(const std::string& name, Object* parent, Rect r, bool image = true) {
        Object* o = Object::Create(name, parent ? parent : canvasObject);
        RectTransform& t = o->transform();
        t.SetAnchorMin({0, 0});
        t.SetAnchorMax({0, 0});
        t.SetPivot({0, 0});
        t.SetSizeDelta({r.width, r.height});
        t.SetAnchoredPosition({r.x, r.y});
        if (image) o->AddComponent<Image>();
        return o;
    }

    void Frame(int n = 1) { world.Step(n); }
    // One frame each: hover, press, `steps` moves, release.
    void MouseDrag(Vector2 from, Vector2 to, int steps = 4) {
        input.MoveMouse(from);
        Frame();
        input.PressMouse(from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            input.MoveMouse(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            Frame();
        }
        input.ReleaseMouse(to);
        Frame();
    }

    // The log entries of one object, joined by blanks.
    std::string EventsOf(const std::string& name) const {
        std::string out;
        for (const auto& e : log)
            if (e.rfind(name + ":", 0) == 0) out += (out.empty() ? "" : " ") + e.substr(name.size() + 1);
        return out;
    }
    std::string All() const {
        std::string out;
        for (const auto& e : log) out += (out.empty() ? "" : " ") + e;
        return out;
    }

    HeadlessWorld world;
    InputInjector input;
    Object* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    std::vector<std::string> log;
};

}  // namespace engine
