#pragma once

#include <string>

namespace engine {

// One line of the store configuration file: the product's id at the store, the price text a sandbox
// store quotes for it, and what the application sells under it (its own key, opaque to the engine).
struct ConfiguredProduct {
    std::string id;
    std::string price;
    std::string sells;
};

}  // namespace engine
