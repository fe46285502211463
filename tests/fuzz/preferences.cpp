// The preferences store on any file content: loads, saves and loads again the same values.
#include "engine/platform/Preferences.h"

#include "FuzzSupport.h"
#include "engine/core/LogCapture.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::LogCapture log;
    const std::filesystem::path file = fuzz::EmptyScratch() / "preferences.json";
    fuzz::WriteFile(file, fuzz::Text(data, size));

    engine::Preferences::UseFile(file);
    // Whatever the file gives, defaults included, becomes the baseline; the later reads pass the
    // same defaults, so an absent key must also stay absent.
    const int32_t language = engine::Preferences::GetInt("language", -1);
    const std::string name = engine::Preferences::GetString("playerName", "?");
    engine::Preferences::SetFloat("volume", 0.5f);
    fuzz::Require(engine::Preferences::Save(), "the store cannot be saved");
    // Opens the file again so that the checks look at what was saved.
    engine::Preferences::UseFile(file);
    fuzz::Require(engine::Preferences::GetInt("language", -1) == language, "an int changed on a round trip");
    fuzz::Require(engine::Preferences::GetString("playerName", "?") == name,
                  "a text changed on a round trip");
    // Exact comparison works because 0.5 has an exact binary form.
    fuzz::Require(engine::Preferences::GetFloat("volume") == 0.5f, "a float changed on a round trip");
    // The store is shared by the whole process, so it is taken off this file before the next input
    // deletes it.
    engine::Preferences::UseMemory();
    return 0;
}
