#pragma once

#include <string>
#include <vector>

namespace engine {
class AudioMixer;
class Object;
}  // namespace engine

namespace game {

class SoundManager;
struct SoundDatabaseScriptableObject;

// The sound part of the scene: the sound manager with its four effect slots, the music and the street
// ambience, each source on its mixer group. Music and ambience loop from the start of the scene.
class SoundSetup {
public:
    static constexpr const char* kMusicClip = "music/tea_house";
    static constexpr const char* kAmbienceClip = "ambience/street";

    // Builds the objects under parent, the mixer's groups and the resolved sound bank. Problems with clips
    // or groups are added to errors (the game then plays what it has). Returns the manager.
    static SoundManager* Build(engine::Object& parent, engine::AudioMixer& mixer,
                               const SoundDatabaseScriptableObject& database,
                               std::vector<std::string>& errors, const std::string& soundsFolder);
};

}  // namespace game
