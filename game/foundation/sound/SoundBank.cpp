/*
 * Turns the catalogue's sound records into a table that is looked up by the numeric value of a
 * sound type. Load walks the records in order and adds one entry for each, even when its group or
 * clips cannot be resolved, because Find relies on position alone. Problems are collected as
 * messages and do not stop the loading. Clips are shared between entries that name the same id,
 * while mixer groups are held as plain pointers that the bank does not keep alive.
 */
#include "game/foundation/sound/SoundBank.h"

#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/platform/Files.h"
#include "engine/platform/Text.h"
#include "game/foundation/catalogue/SoundDatabaseScriptableObject.h"

namespace game {

// The signed index lets a negative value be rejected before the cast to size_t. With 3 entries,
// value 2 gives the last one and value 3 gives nullptr. The pointer is valid only while the sounds
// vector is unchanged.
const SoundBank::Entry* SoundBank::Find(SoundType type) const {
    auto index = static_cast<int64_t>(type);
    if (index < 0 || index >= static_cast<int64_t>(sounds.size())) return nullptr;
    return &sounds[static_cast<size_t>(index)];
}

std::shared_ptr<const engine::AudioClip> SoundBank::LoadClip(std::string_view id,
                                                             const std::string& soundsFolder,
                                                             std::string* error, bool streamed) {
    // The id carries no extension but may contain a subfolder: "music/tea_house" in "sounds" tries
    // "sounds/music/tea_house.ogg" first, then the same path with ".wav".
    const std::string path = soundsFolder + "/" + std::string(id);
    const std::string ogg = path + ".ogg";
    const auto decoding =
        streamed ? engine::AudioClip::Decoding::Streamed : engine::AudioClip::Decoding::StreamedWhenLong;
    // Opened when first played: reading and checking every clip would cost the start-up many milliseconds.
    if (engine::Files::Exists(ogg)) return engine::AudioClip::OnFirstUse(ogg, decoding);
    const std::string wav = path + ".wav";
    if (engine::Files::Exists(wav)) return engine::AudioClip::OnFirstUse(wav, decoding);
    if (error) *error = "Cannot load sound \"" + wav + "\": the file cannot be read";
    return nullptr;
}

SoundBank SoundBank::Load(const SoundDatabaseScriptableObject& database, engine::AudioMixer& mixer,
                          std::vector<std::string>& errors, const std::string& soundsFolder) {
    SoundBank bank;
    // Clips by id for the length of this call. A failed id is stored too, as a null pointer, so a
    // missing file is looked for once and reported only under the first entry that names it.
    std::map<std::string, std::shared_ptr<const engine::AudioClip>, std::less<>> loaded;
    bank.sounds.reserve(database.sounds.size());
    for (size_t i = 0; i < database.sounds.size(); ++i) {
        const SoundList& record = database.sounds[i];
        const std::string where = engine::Format("Sound database entry {0} ({1})", static_cast<int64_t>(i),
                                                 static_cast<SoundType>(i));
        Entry entry;
        entry.volume = record.volume;
        entry.randomPitch = record.pitchModifierMode == PitchModifierMode::RandomBetween;
        entry.pitchStart = record.pitchStart;
        entry.pitchEnd = record.pitchEnd;
        // An empty group name means the master and is no error; only a name that FindGroup cannot
        // resolve adds a message below.
        entry.mixer = record.mixer.empty() ? mixer.master() : mixer.FindGroup(record.mixer);
        if (entry.mixer == nullptr) {
            errors.push_back(where + ": no mixer group \"" + record.mixer + "\"; using the master");
            entry.mixer = mixer.master();
        }
        // A record listing A, a missing B and A again ends up with two pointers to the same clip
        // and one message. If no clip resolves, audioClips stays empty, so code that picks a clip
        // must allow for that.
        for (const AudioClipId& id : record.audioClips) {
            auto found = loaded.find(id);
            if (found == loaded.end()) {
                std::string error;
                found = loaded.emplace(id, LoadClip(id, soundsFolder, &error)).first;
                if (!found->second) errors.push_back(where + ": " + error);
            }
            if (found->second) entry.audioClips.push_back(found->second);
        }
        // Added even when incomplete: leaving one out would shift every later entry away from its
        // sound type's value.
        bank.sounds.push_back(std::move(entry));
    }
    return bank;
}

}  // namespace game
