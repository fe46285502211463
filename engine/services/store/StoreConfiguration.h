#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/services/store/ConfiguredProduct.h"

namespace engine {

// Reads the store configuration file: {"products": [{"id": "...", "price": "$0.99", "sells": "..."}]}.
// The application finds the product id of what it sells there, and a sandbox store its products.
class StoreConfiguration {
public:
    // A product without an id, or a field of the wrong type, is left out with a line in problems naming
    // the file, the entry and the field; a file that cannot be read or parsed gives no product.
    static std::vector<ConfiguredProduct> Read(const std::filesystem::path& file,
                                               std::vector<std::string>& problems);
    // The same from text already read; `name` is the file's name in the problem lines.
    static std::vector<ConfiguredProduct> Parse(const std::string& text, const std::string& name,
                                                std::vector<std::string>& problems);
    // The id of the product configured to sell `sells`; empty when none is.
    static std::string ProductIdFor(const std::vector<ConfiguredProduct>& products, const std::string& sells);
};

}  // namespace engine
