#pragma once

#include <string>
#include <vector>

#include "game/foundation/catalogue/CatalogueJson.h"
#include "game/foundation/catalogue/CatalogueTypes.h"
#include "game/foundation/catalogue/PitchModifierMode.h"
#include "game/foundation/types/SoundType.h"

namespace game {

// How one sound type plays: its volume, pitch rule, mixer group and clip variants.
struct SoundList {
    std::string name;  // authoring label; the loader checks it names the entry's SoundType
    float volume = 0.0f;
    PitchModifierMode pitchModifierMode = PitchModifierMode::Static;
    float pitchStart = 1.0f;
    float pitchEnd = 1.0f;
    float pitchInterpolationDuration = 1.0f;
    MixerGroupName mixer;
    std::vector<AudioClipId> audioClips;

    // Reads the entry at `index` of the sound list, whose name must be that SoundType's.
    void Read(CatalogueReader& reader, const CatalogueJson& object, size_t index);
};

// One entry per SoundType, at the index of its value.
struct SoundDatabaseScriptableObject {
#define ZV_COUNT_SOUND_TYPE(member, value) +1
    static constexpr int SoundTypeCount = 0 ZV_SOUND_TYPE_MEMBERS(ZV_COUNT_SOUND_TYPE);
#undef ZV_COUNT_SOUND_TYPE
    std::vector<SoundList> sounds;

    // The entry of a sound type, or nullptr when the value is outside the table.
    const SoundList* Get(SoundType type) const {
        const auto index = static_cast<size_t>(type);
        return index < sounds.size() ? &sounds[index] : nullptr;
    }
};

}  // namespace game
