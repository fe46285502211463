#pragma once

#include <filesystem>
#include <memory>

#include "game/foundation/runtime/Singleton.h"
#include "game/foundation/save/GameDataVersion5.h"

namespace game {

// Owns the save record for the whole run. The operations are static and act on the registered
// instance's record; each logs an error and does nothing when no DataManager is registered. The record
// reaches the disk only through Save, at the game's checkpoints.
class DataManager : public Singleton<DataManager> {
public:
    // The loaded record; null until Load (or CreateNewSave) runs.
    std::unique_ptr<GameDataVersion5> gameData;

    // The data folder's "gamedata_" + environment name + ".json".
    static std::filesystem::path SaveFilePath();
    // The registered instance's record, or nullptr before loading or without a DataManager.
    static GameDataVersion5* GameData();

    // The load decision (new game, migration, or the file as stored). Called once per run, by the game
    // manager's creation step.
    static void Load();
    // Writes the record (atomically) at a checkpoint; a failed write is logged and the game goes on.
    static void Save();
    // Replaces the record with a new game in memory; does not write.
    static void CreateNewSave();
    // Deletes the save file when it exists; the record in memory stays as it is.
    static void ClearSave();
};

}  // namespace game
