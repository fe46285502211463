#pragma once

#include <string>

namespace game {

// References from catalogue records to authored resources. Each is an asset id (see the asset naming
// conventions); an empty id means none.
using SpriteId = std::string;          // path under assets/sprites without ".svg"
using AudioClipId = std::string;       // path under assets/sounds without extension
using MixerGroupName = std::string;    // an output group of the audio mixer ("SFX", "Music", ...)
using LocalizationTerm = std::string;  // "Category/Name", resolved by the localisation tables

}  // namespace game
