#include "engine/tween/Tweens.h"

#include <climits>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

namespace {

// Set while a world's runner is being torn down, so that callbacks destroyed with it cannot make a new
// runner inside the dying world.
bool gTearingDown = false;

// One world's runner. The world's tween hook owns it, so it goes when the world goes; the static below
// only watches it.
struct Binding {
    // Declared first, destroyed last: clears the teardown mark once the runner is gone.
    struct TeardownMark {
        ~TeardownMark() { gTearingDown = false; }
    };

    explicit Binding(World& w)
        : world(&w), runner([] { return static_cast<uint32_t>(Random::Range(0, INT_MAX)); }) {}
    ~Binding() { gTearingDown = true; }

    TeardownMark mark;
    World* world;
    TweenRunner runner;
};

std::weak_ptr<Binding> gBinding;

}  // namespace

TweenRunner* Tweens::Runner() {
    World* world = World::CurrentOrNull();
    if (!world || gTearingDown) return nullptr;
    std::shared_ptr<Binding> binding = gBinding.lock();
    if (binding && binding->world == world) return &binding->runner;
    binding = std::make_shared<Binding>(*world);
    world->AddPhaseHook(Phase::Tweens, [binding] { binding->runner.Update(binding->world->deltaTime()); });
    std::weak_ptr<Binding> weak = binding;
    world->AddDestroyListener([weak](Object& object) {
        if (std::shared_ptr<Binding> b = weak.lock()) b->runner.KillTarget(object.id(), true);
    });
    gBinding = binding;
    return &binding->runner;
}

void Tweens::Kill(const Object* target) {
    TweenRunner* runner = TweenRunner::Current();
    if (runner && target) runner->KillTarget(target->id(), false);
}

int Tweens::Count(const Object* target) {
    TweenRunner* runner = TweenRunner::Current();
    return runner && target ? runner->CountTarget(target->id()) : 0;
}

void Tweens::PauseAll() {
    if (TweenRunner* runner = TweenRunner::Current()) runner->PauseAll();
}

void Tweens::PlayAll() {
    if (TweenRunner* runner = TweenRunner::Current()) runner->PlayAll();
}

void Tweens::KillAll() {
    if (TweenRunner* runner = TweenRunner::Current()) runner->KillAll();
}

int Tweens::ActiveCount() {
    TweenRunner* runner = TweenRunner::Current();
    return runner ? runner->ActiveCount() : 0;
}

}  // namespace engine
