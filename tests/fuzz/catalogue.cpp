// The catalogue loader with one of its files replaced by any content (the first byte picks the file): it
// never throws or crashes, and a failure is one "file: ..." message.
#include <map>
#include <vector>

#include "FuzzSupport.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/Files.h"
#include "game/foundation/catalogue/CatalogueLoader.h"

namespace {

// Maps each file name to its shipped text. The map is filled once at start-up and only read
// afterwards; its sorted order makes a given first byte pick the same file for the same set of
// files.
std::map<std::string, std::string>& Originals() {
    static std::map<std::string, std::string> files;
    return files;
}

std::filesystem::path Folder() {
    return fuzz::Scratch() / "catalogue";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Setup empties the scratch folder, so it has to run before the catalogue copy is put there.
    fuzz::Setup();
    std::filesystem::create_directories(Folder());
    for (const auto& entry : std::filesystem::directory_iterator(ZV_ASSET_DIR "/catalogue")) {
        if (entry.path().extension() != ".json") continue;
        const std::string name = entry.path().filename().string();
        Originals()[name] = engine::Files::ReadText(entry.path()).value_or("");
        fuzz::WriteFile(Folder() / name, Originals()[name]);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The second check also keeps the modulo below from dividing by zero when no JSON file was
    // found. With 10 files, a first byte of 23 picks index 3.
    if (size == 0 || Originals().empty()) return 0;
    auto picked = Originals().begin();
    std::advance(picked, data[0] % Originals().size());
    const std::filesystem::path path = Folder() / picked->first;
    engine::LogCapture log;
    fuzz::WriteFile(path, fuzz::Text(data + 1, size - 1));

    game::CatalogueLoader::Result result = game::CatalogueLoader::Load(Folder());
    // Exactly one of the two must hold: a catalogue with no error, or no catalogue with an error.
    // Both together or neither fails.
    fuzz::Require((result.catalogue == nullptr) != result.error.empty(),
                  "a load is neither done nor refused");
    fuzz::Require(result.catalogue != nullptr || result.error.find(": ") != std::string::npos,
                  "a refusal does not name its file");

    // The folder is not rebuilt between inputs, so without this the next input would run with two
    // altered files and a failure could not be repeated from its input alone.
    fuzz::WriteFile(path, picked->second);
    return 0;
}
