#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "game/foundation/catalogue/Catalogue.h"

namespace game {

// Reads the catalogue files of one folder (one JSON file per database: enumerations as numbers, records
// referring to each other by their "key", sprites and clips by asset id) and validates everything once.
// The first problem stops the load with a message that names the file, the record and the problem.
class CatalogueLoader {
public:
    struct Result {
        std::unique_ptr<Catalogue> catalogue;  // nullptr when the load failed
        std::string error;                     // empty on success
    };

    // Loads every file of the folder. On failure returns no catalogue and the message, also logged as an
    // error. Never throws.
    static Result Load(const std::filesystem::path& folder);

private:
    class Builder;
};

}  // namespace game
