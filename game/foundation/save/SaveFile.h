#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "game/foundation/save/GameDataVersion4.h"
#include "game/foundation/save/GameDataVersion5.h"

namespace game {

// Reads, migrates and writes the save record at one path: the load decision, the new-game record, the
// migration from the previous format, the atomic write and the delete. Holds no record itself; the
// DataManager owns the loaded one. A file that cannot be used (unreadable, not JSON, nested too deep, wrong
// types, an unknown version) never stops the game: it is kept beside the save as "<name>.bak" (or the
// first free "<name>.N.bak", so no older backup is replaced) and a new game starts.
class SaveFile {
public:
    explicit SaveFile(std::filesystem::path path) : path_(std::move(path)) {}

    const std::filesystem::path& path() const { return path_; }
    // The n-th place for an unusable save: the save's path with ".bak" appended, then ".2.bak", ".3.bak"...
    std::filesystem::path BackupPath(int n = 1) const;

    // The record to play: the file's, migrated when it is of the previous format (and then written back
    // at once), or a new game. Never null. Temporary files that interrupted saves left are removed first.
    std::unique_ptr<GameDataVersion5> Load() const;
    // Stamps the record's version, game version and save time, then replaces the file atomically. False
    // (with an error logged) when the file could not be written; the game goes on either way.
    bool Save(GameDataVersion5& data) const;
    // Removes the file when it exists; true when it is gone afterwards.
    bool Delete() const;

    // A new game: header stamped now, cash 500, Erbil, the four first cities at day 1, 07:30.
    static std::unique_ptr<GameDataVersion5> NewGame();
    // The current record built from a previous-format one; missing lists and records get new-game values
    // and each city's day is clamped into 1..15.
    static std::unique_ptr<GameDataVersion5> MigrateV4ToV5(const GameDataVersion4& old);

private:
    std::unique_ptr<GameDataVersion5> LoadPrevious(const nlohmann::json& json, const std::string& text) const;
    std::unique_ptr<GameDataVersion5> LoadCurrent(nlohmann::json& json, const std::string& text) const;
    std::unique_ptr<GameDataVersion5> StartOver(const std::string& text) const;
    void KeepBackup(const std::string& text) const;
    void MoveAside() const;
    // The first backup path not taken; empty when all of them are.
    std::filesystem::path FreeBackupPath() const;

    std::filesystem::path path_;
};

}  // namespace game
