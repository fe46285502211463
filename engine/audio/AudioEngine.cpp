/*
 * Keeps the list of sources and mixes them into one buffer whenever the backend asks. The world's
 * event-phase hook calls Pump, the backend calls back into Render, and each registered source adds
 * its part there. Engines chain through a file-wide pointer: a new one becomes current and
 * remembers the one before it.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"

namespace engine {

namespace {
AudioEngine* current = nullptr;
}

AudioEngine::AudioEngine(int outputRate) : outputRate_(outputRate > 0 ? outputRate : kDefaultOutputRate) {
    sources_.reserve(64);
    previous_ = current;
    current = this;
}

AudioEngine::~AudioEngine() {
    // The world may already be gone, so its pointer is only compared until it proves to be the
    // current one.
    if (world_ && World::CurrentOrNull() == world_) world_->RemovePhaseHook(hook_);
    // The backend may still hold the device; close it before the sources lose their engine.
    backend_.reset();
    for (AudioSource* source : sources_) source->Detach();
    if (current == this) current = previous_;
}

AudioEngine* AudioEngine::Current() {
    return current;
}

void AudioEngine::AttachTo(World& world) {
    if (world_ && World::CurrentOrNull() == world_) world_->RemovePhaseHook(hook_);
    world_ = &world;
    hook_ = world.AddPhaseHook(Phase::Events, [this] { Pump(); });
}

void AudioEngine::Pump() {
    if (backend_) backend_->Pump(*this);
}

void AudioEngine::Render(float* out, int frames) {
    std::fill(out, out + frames, 0.0f);
    for (AudioSource* source : sources_) source->Mix(out, frames, outputRate_);
}

void AudioEngine::Register(AudioSource* source) {
    sources_.push_back(source);
}

void AudioEngine::Unregister(AudioSource* source) {
    auto found = std::find(sources_.begin(), sources_.end(), source);
    if (found != sources_.end()) sources_.erase(found);
}

}  // namespace engine
