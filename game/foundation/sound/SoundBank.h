#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/types/SoundType.h"

namespace engine {
class AudioClip;
class AudioMixer;
class AudioMixerGroup;
}  // namespace engine

namespace game {

struct SoundDatabaseScriptableObject;

// The sound database made ready to play: for each sound type, at the index of its value, the volume, the
// pitch rule, the output group and the decoded clips. Built once from the catalogue's sound records.
class SoundBank {
public:
    struct Entry {
        float volume = 0.0f;
        bool randomPitch = false;  // a pitch drawn between pitchStart and pitchEnd, else pitchStart
        float pitchStart = 1.0f;
        float pitchEnd = 1.0f;
        engine::AudioMixerGroup* mixer = nullptr;
        std::vector<std::shared_ptr<const engine::AudioClip>> audioClips;
    };

    std::vector<Entry> sounds;

    // Resolves the catalogue's sound records: makes one clip per id from soundsFolder (the asset folder's
    // sounds/; each read when first played) and finds each entry's mixer group by name. A clip whose file
    // is missing is left out and a group that does not exist falls back to the master; each such problem
    // adds a message naming the entry to errors. A damaged file is reported when first played.
    static SoundBank Load(const SoundDatabaseScriptableObject& database, engine::AudioMixer& mixer,
                          std::vector<std::string>& errors, const std::string& soundsFolder);
    // The clip of an id ("music/tea_house") in soundsFolder, id.ogg or else id.wav, read when first played
    // (then kept compressed; streamed while playing when `streamed` or longer than a second, else decoded
    // whole while it plays); nullptr and a message in error when neither file exists.
    static std::shared_ptr<const engine::AudioClip> LoadClip(std::string_view id,
                                                             const std::string& soundsFolder,
                                                             std::string* error = nullptr,
                                                             bool streamed = false);

    // The entry of a sound type, or nullptr when the database holds none for its value (it is shorter than
    // the enumeration, or the value has no member).
    const Entry* Find(SoundType type) const;
};

}  // namespace game
