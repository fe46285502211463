/*
 * Reads one sound entry and checks it on the way, so that its position in the list, its name and
 * its playback values agree with what lookups and playback rely on.
 */
#include "game/foundation/catalogue/SoundDatabaseScriptableObject.h"

#include "game/foundation/catalogue/CatalogueReader.h"

namespace game {

void SoundList::Read(CatalogueReader& reader, const CatalogueJson& object, size_t index) {
    reader.Read(object, "name", name);
    // The index doubles as the enum value because `Get` uses the type as an index; a swapped entry
    // would play for the wrong type. An index with no member gives nullptr and is refused whatever
    // the name.
    const char* expected = EnumMemberName(static_cast<SoundType>(index));
    if (expected == nullptr || name != expected) {
        reader.Fail("is '" + name + "' but entry " + std::to_string(index) + " must be SoundType " +
                    (expected != nullptr ? expected : std::to_string(index)));
    }
    reader.SetRecord("sounds[" + std::to_string(index) + "] '" + name + "'");
    reader.Read(object, "volume", volume);
    // Both ends are allowed: 0 and 1 pass, 1.5 is refused.
    if (volume < 0.0f || volume > 1.0f) reader.Fail("volume is outside 0..1");
    reader.Read(object, "pitchModifierMode", pitchModifierMode);
    reader.Read(object, "pitchStart", pitchStart);
    // A value of zero or less is refused just in RandomBetween mode; in another mode it is kept as
    // read.
    reader.Read(object, "pitchEnd", pitchEnd);
    // A pitch of zero or less never ends its clip's slot, so the file may not hold one.
    if (pitchStart <= 0.0f || (pitchModifierMode == PitchModifierMode::RandomBetween && pitchEnd <= 0.0f)) {
        reader.Fail("pitch must be above 0");
    }
    reader.Read(object, "pitchInterpolationDuration", pitchInterpolationDuration);
    reader.Read(object, "mixer", mixer);
    reader.ReadTexts(object, "audioClips", audioClips);
    for (const AudioClipId& clip : audioClips) {
        if (clip.empty()) reader.Fail("an audio clip id is empty");
    }
}

}  // namespace game
