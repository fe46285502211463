#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "support/HeadlessWorld.h"

namespace engine {

// Records every lifecycle call as "name.Event" into a shared list; optional actions run inside Start
// and Update so scenarios can make structural changes mid-frame.
class Probe : public Component {
public:
    Probe(std::string name, std::vector<std::string>* events) : name_(std::move(name)), events_(events) {}

    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void OnDisable() override { Record("OnDisable"); }
    void Start() override {
        Record("Start");
        if (onStart) onStart(*this);
    }
    void Update() override {
        Record("Update");
        if (onUpdate) onUpdate(*this);
    }
    void OnDestroy() override { Record("OnDestroy"); }
    void OnApplicationQuit() override { Record("Quit"); }

    std::function<void(Probe&)> onStart;
    std::function<void(Probe&)> onUpdate;
    const std::string& name() const { return name_; }

private:
    void Record(const char* what) { events_->push_back(name_ + "." + what); }
    std::string name_;
    std::vector<std::string>* events_;
};

// A world plus the event list, with frame markers so expectations show which frame a call came in.
struct ProbeFixture {
    std::vector<std::string> events;  // before hw: the world's teardown still records into it
    HeadlessWorld hw;

    Probe* Add(Object* o, const std::string& name) { return o->AddComponent<Probe>(name, &events); }
    // Marks a frame boundary with "|" and runs one frame.
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            events.push_back("|");
            hw.Step();
        }
    }
    std::string Joined() const {
        std::string out;
        for (const auto& e : events) out += (out.empty() ? "" : " ") + e;
        return out;
    }
};

}  // namespace engine
