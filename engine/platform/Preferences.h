#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The player's stored settings: ints, floats and strings under string keys, kept in one JSON object in
// "preferences.json" in the data folder. Loaded on first use; Set changes memory only and Save writes the
// whole store through at once. A damaged file is moved aside to "preferences.json.bak" (always the newest
// damaged copy) with a warning naming it, and the defaults apply. Tests switch to a store in memory.
// Thread-safe.
class Preferences {
public:
    // The stored value, or defaultValue when the key is missing or holds another type.
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the store to its file (nothing to do in memory); false, with an error logged, on failure.
    static bool Save();

    // Reads from and saves to this file from now on (loaded at once).
    static void UseFile(const std::filesystem::path& file);
    // An empty store that never touches the disk.
    static void UseMemory();
    // Back to "preferences.json" in the data folder, loaded on next use.
    static void UseDefaultFile();
};

}  // namespace engine
