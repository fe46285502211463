#pragma once

namespace engine {
class AudioMixer;
class AudioMixerGroup;
}  // namespace engine

namespace game {

// The game's mixer layout: the master and three groups below it, each level exposed under the name the
// sound manager sets ("MasterVolume", "MusicVolume", "SFXVolume", "AmbientVolume").
struct SoundMixerGroups {
    engine::AudioMixerGroup* master = nullptr;
    engine::AudioMixerGroup* music = nullptr;
    engine::AudioMixerGroup* sfx = nullptr;
    engine::AudioMixerGroup* ambient = nullptr;

    // Adds the groups "Music", "SFX" and "Ambient" to a fresh mixer and exposes the four levels.
    static SoundMixerGroups Build(engine::AudioMixer& mixer);
};

}  // namespace game
