/*
 * Connects the game's one save record in memory with its file on disk. Load and CreateNewSave put
 * a record from SaveFile into the registered manager, Save writes that record back, and GameData
 * lends out a pointer to it. Until one of the first two has run there is no record, and Save logs
 * an error without touching the file.
 */
#include "game/foundation/save/DataManager.h"

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "game/foundation/runtime/BuildEnvironmentInfo.h"
#include "game/foundation/save/SaveFile.h"

namespace game {

namespace {

DataManager* RegisteredOrLog(const char* operation) {
    DataManager* manager = DataManager::Instance();
    if (manager == nullptr)
        engine::Log::Error(std::string("[DataManager.") + operation + "] no DataManager is registered");
    return manager;
}

// Keeps the record's address when one exists, so pointers other systems hold stay valid.
void Replace(DataManager& manager, std::unique_ptr<GameDataVersion5> fresh) {
    // Overwriting in place keeps the record's own address, but pointers to elements inside its
    // lists do not survive the move.
    if (manager.gameData) {
        *manager.gameData = std::move(*fresh);
    } else {
        manager.gameData = std::move(fresh);
    }
}

}  // namespace

std::filesystem::path DataManager::SaveFilePath() {
    return engine::DataFolder::File("gamedata_" + BuildEnvironmentInfo::CurrentName() + ".json");
}

GameDataVersion5* DataManager::GameData() {
    DataManager* manager = Instance();
    return manager != nullptr ? manager->gameData.get() : nullptr;
}

void DataManager::Load() {
    if (DataManager* manager = RegisteredOrLog("Load")) Replace(*manager, SaveFile(SaveFilePath()).Load());
}

void DataManager::Save() {
    DataManager* manager = RegisteredOrLog("Save");
    if (manager == nullptr) return;
    if (!manager->gameData) {
        engine::Log::Error("[DataManager.Save] no save record is loaded");
        return;
    }
    SaveFile(SaveFilePath()).Save(*manager->gameData);
}

void DataManager::CreateNewSave() {
    if (DataManager* manager = RegisteredOrLog("CreateNewSave")) Replace(*manager, SaveFile::NewGame());
}

void DataManager::ClearSave() {
    // Needs only the path, so it works without a registered manager.
    SaveFile(SaveFilePath()).Delete();
}

}  // namespace game
