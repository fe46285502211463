#pragma once

#include <nlohmann/json_fwd.hpp>

namespace game {

// The JSON value the catalogue files are read into (keys keep their file order).
using CatalogueJson = nlohmann::ordered_json;

class CatalogueReader;

}  // namespace game
