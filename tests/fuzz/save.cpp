// The save loader on any file content: never crashes, always gives a record that writes and reads back.
#include "FuzzSupport.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/Json.h"
#include "game/foundation/save/SaveFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::LogCapture log;
    game::SaveFile file(fuzz::EmptyScratch() / "gamedata_production.json");
    fuzz::WriteFile(file.path(), fuzz::Text(data, size));

    std::unique_ptr<game::GameDataVersion5> loaded = file.Load();
    fuzz::Require(loaded != nullptr, "Load gave no record");
    const std::string written = engine::Json::Write(*loaded);
    game::GameDataVersion5 back;
    fuzz::Require(engine::Json::Read(written, back), "a loaded record does not read back");
    fuzz::Require(engine::Json::Write(back) == written, "a loaded record changes on a round trip");
    return 0;
}
