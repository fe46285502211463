/*
 * Keeps one process-wide map of typed settings behind a mutex and mirrors it to a JSON file.
 * Reads, changes, deletions and saving go through WithStore, which takes the lock and loads the
 * file on first need, so they work on loaded values. The three Use functions take the lock
 * themselves, since they change where the store comes from; changes not yet saved are dropped when
 * the new source loads. A value's type is part of the data and survives a save because JsonWriter
 * gives whole floats a ".0" and ints none.
 */
#include "engine/platform/Preferences.h"

#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <variant>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/platform/JsonWriter.h"

namespace engine {

namespace {

using Value = std::variant<int32_t, float, std::string>;

// The mutex guards the other members. inMemory wins over file in both loading and saving.
struct Store {
    std::mutex mutex;
    std::map<std::string, Value, std::less<>> values;
    bool loaded = false;
    bool inMemory = false;
    std::filesystem::path file;  // empty: the default file, named when first needed
};

// Never destroyed, so destructors of other statics can still use the settings at exit.
Store& TheStore() {
    static Store* store = new Store();
    return *store;
}

// A number beyond the float range would come back as infinity and be saved as null: not kept.
bool StoredFloat(double value, Value& out) {
    // Written as a negated <= so that NaN, which fails the comparison, is turned down too.
    if (!(std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max()))) return false;
    out = JsonReader::ToFloat(value);
    return true;
}

// Turns one JSON value into a stored value; false for a type or range the store does not keep.
bool FromJson(const nlohmann::json& json, Value& out) {
    // The text decides the type: 5 comes back as an int, 5.0 as a float. Unsigned values are
    // tested apart because one above INT64_MAX could turn negative when read as int64_t.
    // 3000000000 does not fit an int and goes to StoredFloat.
    if (json.is_number_integer()) {
        // A whole number written by Save is an int; one too large for an int can only be a float.
        if (json.is_number_unsigned()
                ? json.get<uint64_t>() <= INT32_MAX
                : json.get<int64_t>() >= INT32_MIN && json.get<int64_t>() <= INT32_MAX) {
            out = static_cast<int32_t>(json.get<int64_t>());
            return true;
        }
        return StoredFloat(json.get<double>(), out);
    }
    if (json.is_number_float())
        return StoredFloat(json.get<double>(), out);
    else if (json.is_string())
        out = json.get<std::string>();
    else
        return false;
    return true;
}

// Moves the file out of the way before a later Save can write over it.
void KeepAside(const std::filesystem::path& file, const std::string& reason) {
    std::filesystem::path backup = file;
    backup += ".bak";
    std::error_code error;
    // A rename replaces the older copy in one step, so the backup is always whole and the newest.
    std::filesystem::rename(file, backup, error);
    if (error)
        Log::Warning("The preferences file " + file.string() + " is damaged (" + reason +
                     ") and could not be kept aside: " + error.message() + "; the defaults apply");
    else
        Log::Warning("The preferences file " + file.string() + " is damaged (" + reason + "); kept as " +
                     backup.string() + ", the defaults apply");
}

void LoadLocked(Store& store) {
    // Set before the file is read, so that a missing or damaged file is not tried again on each
    // call; the store then stays empty.
    store.loaded = true;
    store.values.clear();
    if (store.inMemory) return;
    if (store.file.empty()) store.file = DataFolder::File("preferences.json");
    std::optional<std::string> text = Files::ReadText(store.file);
    if (!text) return;
    std::string error;
    nlohmann::json json = Json::Parse(*text, &error);
    if (json.is_discarded()) {
        KeepAside(store.file, error);
        return;
    }
    for (const auto& [key, value] : json.items()) {
        Value stored;
        if (FromJson(value, stored))
            store.values[key] = std::move(stored);
        else
            Log::Warning("The preferences file " + store.file.string() + " holds a " + value.type_name() +
                         " under \"" + key + "\"; that key is ignored");
    }
}

// Runs action on the loaded store under its lock.
template <class F>
auto WithStore(F&& action) {
    // The lock is not recursive, so action must not call back into Preferences. The result is
    // returned by value, which keeps references into the map from leaving the lock.
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    if (!store.loaded) LoadLocked(store);
    return action(store);
}

// Does not convert between types: GetFloat on a key holding the int 5 gives defaultValue, as
// get_if matches only the exact type.
template <class T>
T Get(std::string_view key, T defaultValue) {
    return WithStore([&](Store& store) {
        auto found = store.values.find(key);
        if (found == store.values.end()) return defaultValue;
        if (const T* value = std::get_if<T>(&found->second)) return *value;
        return defaultValue;
    });
}

// Replaces value and type together, so SetString over an int leaves a string.
void Set(std::string_view key, Value value) {
    WithStore([&](Store& store) {
        auto found = store.values.find(key);
        if (found == store.values.end())
            store.values.emplace(std::string(key), std::move(value));
        else
            found->second = std::move(value);
        return 0;
    });
}

}  // namespace

int32_t Preferences::GetInt(std::string_view key, int32_t defaultValue) {
    return Get<int32_t>(key, defaultValue);
}
float Preferences::GetFloat(std::string_view key, float defaultValue) {
    return Get<float>(key, defaultValue);
}
std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    return Get<std::string>(key, std::string(defaultValue));
}

void Preferences::SetInt(std::string_view key, int32_t value) {
    Set(key, value);
}
void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key) {
    return WithStore([&](Store& store) { return store.values.find(key) != store.values.end(); });
}

void Preferences::DeleteKey(std::string_view key) {
    WithStore([&](Store& store) {
        auto found = store.values.find(key);
        if (found != store.values.end()) store.values.erase(found);
        return 0;
    });
}

void Preferences::DeleteAll() {
    WithStore([](Store& store) {
        store.values.clear();
        return 0;
    });
}

bool Preferences::Save() {
    return WithStore([](Store& store) {
        if (store.inMemory) return true;
        JsonWriter writer;
        writer.BeginObject();
        for (const auto& [key, value] : store.values) {
            writer.Key(key);
            std::visit([&](const auto& v) { writer.Value(v); }, value);
        }
        writer.EndObject();
        // WithStore has loaded the store by now, so file is named even when Save is the first
        // call, and loaded keys nobody changed are written back too.
        return Files::WriteAtomic(store.file, writer.text());
    });
}

void Preferences::UseFile(const std::filesystem::path& file) {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.inMemory = false;
    store.file = file;
    LoadLocked(store);
}

void Preferences::UseMemory() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.inMemory = true;
    LoadLocked(store);
}

void Preferences::UseDefaultFile() {
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.inMemory = false;
    store.file.clear();
    // Makes the next WithStore call load; the old values stay until LoadLocked clears them.
    store.loaded = false;
}

}  // namespace engine
