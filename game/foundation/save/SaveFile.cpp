/*
 * Decides which record a run starts with and writes it back to disk. Load reads the file, peeks at
 * its version and then reads it as the current format, migrates it from version 4, or starts a new
 * game. Before a new game takes over from a file that exists, the old content is copied or moved
 * to a backup name where possible, because the next Save replaces the file at the save path. Load
 * hands back a record on each of these paths, so its caller has no failure to handle.
 */
#include "game/foundation/save/SaveFile.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/AppInfo.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "engine/platform/Text.h"
#include "engine/platform/UtcClock.h"
#include "game/foundation/runtime/BuildEnvironmentInfo.h"
#include "game/foundation/save/SaveVersionPeek.h"
#include "game/foundation/save/StatisticNumber.h"

namespace game {

namespace {

constexpr const char* kLoad = "[DataManager.Load] ";
constexpr const char* kMigrate = "[DataManager.MigrateV4ToV5] ";

// The text's length in UTF-16 units, as the load log reports it.
size_t Utf16Length(const std::string& text) {
    // Expects UTF-8. A two-byte "é" (C3 A9) counts 1 for C3 and 0 for A9; a four-byte emoji (F0 9F
    // 98 80) counts 2 for F0 and 0 for the rest.
    size_t units = 0;
    for (unsigned char byte : text) {
        if ((byte & 0xC0) != 0x80) ++units;  // a lead byte starts a code point
        if (byte >= 0xF0) ++units;           // four-byte sequences need a surrogate pair
    }
    return units;
}

// The load log shows only the start of the raw text: a save can be megabytes long.
std::string LoggedPrefix(const std::string& text) {
    constexpr size_t kShown = 200;
    if (text.size() <= kShown) return text;
    // text[end] is the first byte left out. If a three-byte character starts at byte 199, byte 200
    // is a continuation byte, so end steps back to 199 and the whole character is dropped.
    size_t end = kShown;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;  // whole characters
    return text.substr(0, end) + "... (" + std::to_string(text.size() - end) + " more bytes)";
}

bool IsBlank(const std::string& text) {
    // Empty text counts as blank too, since the search finds nothing.
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// Fills record from an already parsed object; false with a message on a wrong type.
template <class T>
bool ReadRecord(const nlohmann::json& json, T& record, std::string& error) {
    // On false the record may be partly filled, so callers must not go on with it.
    error.clear();
    engine::JsonReader reader(json, "", &error);
    record.Fields(reader);
    return !reader.failed();
}

// Removes null members and null list entries, so that a record or entry written as null reads as
// missing (new-game values) instead of making the whole file unreadable. The recursion is bounded:
// Json::Parse refuses text nested deeper than Json::kMaxDepth.
void DropNulls(nlohmann::json& json) {
    if (json.is_object()) {
        for (auto it = json.begin(); it != json.end();) {
            if (it->is_null()) {
                // erase returns the element after the removed one, so the iterator advances by
                // itself only in the other branch.
                it = json.erase(it);
            } else {
                DropNulls(*it);
                ++it;
            }
        }
    } else if (json.is_array()) {
        // Nulls go first, then the recursion visits what is left: {"a": null, "b": [1, null]}
        // becomes {"b": [1]}.
        std::erase_if(*json.get_ptr<nlohmann::json::array_t*>(),
                      [](const nlohmann::json& e) { return e.is_null(); });
        for (nlohmann::json& element : json) DropNulls(element);
    }
}

template <class T>
size_t CountOf(const std::optional<std::vector<T>>& list) {
    // A missing list is logged as 0, the same as an empty one.
    return list ? list->size() : 0;
}

}  // namespace

std::filesystem::path SaveFile::BackupPath(int n) const {
    std::filesystem::path backup = path_;
    // Appends to the file name rather than adding a path component: for "save.json", n = 1 gives
    // "save.json.bak" and n = 2 gives "save.json.2.bak".
    backup += n <= 1 ? std::string(".bak") : "." + std::to_string(n) + ".bak";
    return backup;
}

std::filesystem::path SaveFile::FreeBackupPath() const {
    constexpr int kMaxBackups = 1000;
    for (int n = 1; n <= kMaxBackups; ++n) {
        std::error_code ec;
        std::filesystem::path candidate = BackupPath(n);
        // symlink_status does not follow links, so a link whose target is gone still counts as a
        // taken name.
        if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, ec))) return candidate;
    }
    // An empty path tells the caller that all the names are taken; both callers test for it before
    // writing.
    return {};
}

std::unique_ptr<GameDataVersion5> SaveFile::Load() const {
    engine::Log::Info(std::string(kLoad) + "reading save from " + path_.string());
    // Runs before the existence check, so leftovers are cleared even when there is no save file.
    if (const int removed = engine::Files::RemoveStaleTemporaries(path_)) {
        engine::Log::Info(std::string(kLoad) + "removed " + std::to_string(removed) +
                          " temporary file(s) left by interrupted saves");
    }
    if (!engine::Files::Exists(path_)) {
        engine::Log::Info(std::string(kLoad) + "save file not found \u2014 creating new save from scratch");
        return NewGame();
    }

    std::optional<std::string> read = engine::Files::ReadText(path_);
    if (!read) {
        // Files has logged why. The file cannot be copied, so it is moved aside: the next checkpoint must
        // not replace the player's only save, and the save path must be free for it.
        MoveAside();
        return NewGame();
    }
    const std::string& text = *read;
    engine::Log::Info(std::string(kLoad) + "save file found (" + std::to_string(Utf16Length(text)) +
                      " chars). raw json: " + LoggedPrefix(text));

    std::string error;
    nlohmann::json json = engine::Json::Parse(text, &error);
    SaveVersionPeek peek;
    // Stays 0 when the text cannot be parsed or its version cannot be read. 0 matches neither
    // known version, so those cases end in StartOver below, together with versions that are really
    // unknown.
    uint32_t version = 0;
    if (json.is_discarded()) {
        engine::Log::Warning(std::string(kLoad) + "save file cannot be parsed: " + error);
    } else if (!ReadRecord(json, peek, error)) {
        engine::Log::Warning(std::string(kLoad) + "save version cannot be read: " + error);
    } else {
        version = peek.saveVersion;
    }
    engine::Log::Info(std::string(kLoad) + "detected saveVersion=" + std::to_string(version) +
                      ", latest=" + std::to_string(GameDataVersion5::Version));

    // The version 4 reader gets the nulls as they are, because its optional fields can hold them;
    // only LoadCurrent strips them.
    if (version == GameDataVersion4::Version) return LoadPrevious(json, text);
    if (version == GameDataVersion5::Version) return LoadCurrent(json, text);
    engine::Log::Warning(std::string(kLoad) + "unrecognized save version " + std::to_string(version) +
                         "; creating new save");
    return StartOver(text);
}

std::unique_ptr<GameDataVersion5> SaveFile::LoadPrevious(const nlohmann::json& json,
                                                         const std::string& text) const {
    engine::Log::Info(std::string(kLoad) + "OLD save detected (v4); migrating to v5");
    GameDataVersion4 old;
    std::string error;
    if (!ReadRecord(json, old, error)) {
        engine::Log::Warning(std::string(kLoad) + "save file is unreadable (" + error +
                             "); creating new save");
        return StartOver(text);
    }
    std::unique_ptr<GameDataVersion5> data = MigrateV4ToV5(old);
    // The result is written at once, so the next start finds version 5 and does not migrate again.
    if (Save(*data)) {
        engine::Log::Info(std::string(kLoad) + "migration complete: v4 -> v5; save file rewritten");
    } else {
        // Save has logged why; the atomic write left the old file whole, so the next start migrates again.
        engine::Log::Error(std::string(kLoad) +
                           "migration v4 -> v5 could not be written; playing the migrated record, the old "
                           "save file is kept");
    }
    return data;
}

std::unique_ptr<GameDataVersion5> SaveFile::LoadCurrent(nlohmann::json& json, const std::string& text) const {
    engine::Log::Info(std::string(kLoad) + "save is already at latest version v5; loading directly");
    // Keys missing from the file keep their new-game values, so every record and list is present.
    std::unique_ptr<GameDataVersion5> data = NewGame();
    // Must come before the read: a null left in would be met by a field that is not optional and
    // could fail the whole record.
    DropNulls(json);
    std::string error;
    if (!ReadRecord(json, *data, error)) {
        engine::Log::Warning(std::string(kLoad) + "save file is unreadable (" + error +
                             "); creating new save");
        // The half-read record is dropped and StartOver builds another, so no values from the
        // unreadable file leak into the new game.
        return StartOver(text);
    }
    return data;
}

std::unique_ptr<GameDataVersion5> SaveFile::StartOver(const std::string& text) const {
    // A backup that fails is no obstacle: the new game starts all the same.
    KeepBackup(text);
    return NewGame();
}

void SaveFile::KeepBackup(const std::string& text) const {
    if (IsBlank(text)) return;  // nothing worth keeping
    // A file left in place is backed up again at the next start; one copy of it is enough.
    for (int n = 1; engine::Files::Exists(BackupPath(n)); ++n) {
        // ReadText gives an empty optional for a backup it cannot read, which never equals the
        // text, so the search moves on to the next name.
        if (engine::Files::ReadText(BackupPath(n)) == text) {
            engine::Log::Warning(std::string(kLoad) + "the old save file is kept as " +
                                 BackupPath(n).string());
            return;
        }
    }
    const std::filesystem::path backup = FreeBackupPath();
    if (backup.empty()) {
        engine::Log::Error(std::string(kLoad) +
                           "every backup name is taken; the old save file is not copied");
    } else if (engine::Files::WriteAtomic(backup, text)) {
        engine::Log::Warning(std::string(kLoad) + "the old save file is kept as " + backup.string());
    }
}

void SaveFile::MoveAside() const {
    // The target has to be an unused name, since rename would replace an existing file there.
    const std::filesystem::path backup = FreeBackupPath();
    std::error_code ec;
    if (backup.empty()) {
        // Running out of names is turned into an error code, so the log line below reports it in
        // the same way as a failed rename.
        ec = std::make_error_code(std::errc::file_exists);
    } else {
        std::filesystem::rename(path_, backup, ec);
    }
    engine::Log::Warning(std::string(kLoad) + "save file could not be read; creating new save" +
                         (ec ? "; it could not be moved aside (" + ec.message() + ")"
                             : "; the old file is kept as " + backup.string()));
}

bool SaveFile::Save(GameDataVersion5& data) const {
    // These stamps go into the caller's record, which is why it is not const, and they stay there
    // even when the write fails. The created fields are left alone, as they describe the save's
    // origin.
    data.saveVersion = GameDataVersion5::Version;
    data.gameVersion = engine::AppInfo::Version();
    data.savedAtUTC = engine::UtcClock::NowTicks();
    if (!engine::Files::WriteAtomic(path_, engine::Json::Write(data))) return false;
    engine::Log::Info("saved to: " + path_.string());
    return true;
}

bool SaveFile::Delete() const {
    // No file already is the wanted result, so it counts as success.
    if (!engine::Files::Exists(path_)) return true;
    return engine::Files::Delete(path_);
}

std::unique_ptr<GameDataVersion5> SaveFile::NewGame() {
    // Read once, so that a new game's saved and created times are exactly equal.
    const int64_t now = engine::UtcClock::NowTicks();
    auto data = std::make_unique<GameDataVersion5>();
    data->gameVersion = engine::AppInfo::Version();
    data->savedAtUTC = now;
    data->createdAtUTC = now;
    // The constructor has set saveVersion to 5, so this records the format the save was born in.
    data->createdInSaveVersion = data->saveVersion;
    data->createdInEnvironment = BuildEnvironmentInfo::CurrentName();
    data->cash = 500;
    data->rent = 0;
    data->location = Location::Erbil;
    // These cities get a clock from the start, although only Erbil is unlocked by default. Any
    // other city gets its entry on the first GetLocationDayTime.
    for (Location city : {Location::Erbil, Location::Baghdad, Location::Jordan, Location::Riyadh}) {
        data->locationDayTimes.push_back({city, DayGameTime(1, 7, 30)});
    }
    return data;
}

std::unique_ptr<GameDataVersion5> SaveFile::MigrateV4ToV5(const GameDataVersion4& old) {
    engine::Log::Info(std::string(kMigrate) + "begin: cash=" + StatisticText(old.cash) +
                      ", location=" + engine::Fmt::Enum(old.location) +
                      ", unlockedItems=" + std::to_string(CountOf(old.unlockedShopItems)) +
                      ", unlockedLocations=" + std::to_string(CountOf(old.unlockedLocations)));

    // Starts from the bare record, not from NewGame, whose city entries would stand ahead of the
    // migrated ones; lookups take the first match and would return day 1 instead of the player's
    // progress.
    auto data = std::make_unique<GameDataVersion5>();
    data->gameVersion = engine::AppInfo::Version();
    data->savedAtUTC = engine::UtcClock::NowTicks();
    // The origin of the save is carried over unchanged; only the game version and saved time are
    // new.
    data->createdInSaveVersion = old.createdInSaveVersion;
    data->createdAtUTC = old.createdAtUTC;
    data->createdInEnvironment = old.createdInEnvironment;

    data->cash = old.cash;
    data->rent = old.rent;
    data->location = old.location;
    // A file without these records gets fresh ones, as a new game does.
    if (old.statisticsData) data->statisticsData = *old.statisticsData;
    if (old.dailyLogin) data->dailyLogin = *old.dailyLogin;

    if (old.unlockedShopItems) data->unlockedShopItems = *old.unlockedShopItems;
    if (old.equippedSkins) data->equippedSkins = *old.equippedSkins;
    // A missing list keeps the constructor's default, here just Erbil, while a list that is
    // present but empty replaces it and leaves no city unlocked. The achievements below work the
    // same way.
    if (old.unlockedLocations) data->unlockedLocations = *old.unlockedLocations;
    if (old.storyFinishedLocations) data->storyFinishedLocations = *old.storyFinishedLocations;
    if (old.unlockedAchievements) data->unlockedAchievements = *old.unlockedAchievements;
    if (old.tutorialData) data->tutorialData = *old.tutorialData;
    if (old.comicData) data->comicData = *old.comicData;
    // Version 4 has no such key, so there is nothing to carry over.
    data->isChinaShaolinCustomerFlaggedAngry = false;

    if (old.locationDayTimes) {
        for (const std::optional<LocationDayGameTime>& entry : *old.locationDayTimes) {
            if (!entry) continue;
            const DayGameTime& was = entry->dayGameTime;
            // Entries read from a file may hold values the constructor would not produce, and the
            // record expects constructor-built ones, so each is built anew. Only a changed day is
            // logged.
            const DayGameTime rebuilt(was.day, was.time.hour, was.time.minute);
            if (rebuilt.day != was.day) {
                engine::Log::Info(std::string(kMigrate) + "clamped " + engine::Fmt::Enum(entry->location) +
                                  " day " + std::to_string(was.day) + " -> " + std::to_string(rebuilt.day));
            }
            // Keeps the old order. When the old file has no list, the record's list stays empty
            // and fills up as cities are asked for.
            data->locationDayTimes.push_back({entry->location, rebuilt});
        }
    }

    engine::Log::Info(std::string(kMigrate) +
                      "done: locationDayTimes=" + std::to_string(data->locationDayTimes.size()) +
                      ", saveVersion=" + std::to_string(data->saveVersion));
    return data;
}

}  // namespace game
