/*
 * Turns the store configuration's JSON into a list of products, gathering problems as text instead
 * of throwing. Read loads the file and passes its text to Parse, which gives up on a wrong outer
 * shape but drops faulty entries one by one. ProductIdFor then searches the resulting list by what
 * a product sells.
 */
#include "engine/services/store/StoreConfiguration.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"

namespace engine {

namespace {

// Reads an optional text field; false (with a problem) when it is there but not a text.
bool ReadText(const nlohmann::json& entry, const char* key, std::string& out, const std::string& where,
              std::vector<std::string>& problems) {
    auto found = entry.find(key);
    // An absent field is no problem here and leaves `out` empty; Parse itself insists on the id.
    if (found == entry.end()) return true;
    if (!found->is_string()) {
        problems.push_back(where + ": field '" + key + "' is not a text");
        return false;
    }
    out = found->get<std::string>();
    return true;
}

}  // namespace

std::vector<ConfiguredProduct> StoreConfiguration::Read(const std::filesystem::path& file,
                                                        std::vector<std::string>& problems) {
    const auto text = Files::ReadText(file);
    if (!text) {
        problems.push_back(file.string() + ": cannot be read");
        return {};
    }
    return Parse(*text, file.filename().string(), problems);
}

std::vector<ConfiguredProduct> StoreConfiguration::Parse(const std::string& text, const std::string& name,
                                                         std::vector<std::string>& problems) {
    // With exceptions turned off, malformed text yields a discarded value, which the next check
    // catches.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        problems.push_back(name + ": not a JSON object");
        return {};
    }
    auto list = root.find("products");
    if (list == root.end() || !list->is_array()) {
        problems.push_back(name + ": 'products' is not a list");
        return {};
    }
    std::vector<ConfiguredProduct> products;
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& entry = (*list)[i];
        const std::string where = name + ": products[" + std::to_string(i) + "]";
        if (!entry.is_object()) {
            problems.push_back(where + " is not an object");
            continue;
        }
        ConfiguredProduct product;
        bool ok = ReadText(entry, "id", product.id, where, problems);
        // The call stands before `&& ok` so that it runs even after an earlier failure, and one
        // pass reports every wrong field of the entry.
        ok = ReadText(entry, "price", product.price, where, problems) && ok;
        ok = ReadText(entry, "sells", product.sells, where, problems) && ok;
        // Testing `ok` first avoids a second message: an id of 5 is reported as not a text, and
        // not also as missing.
        if (ok && product.id.empty()) {
            problems.push_back(where + ": has no 'id'");
            ok = false;
        }
        if (ok) products.push_back(std::move(product));
    }
    return products;
}

std::string StoreConfiguration::ProductIdFor(const std::vector<ConfiguredProduct>& products,
                                             const std::string& sells) {
    for (const ConfiguredProduct& product : products) {
        // When two products sell the same thing, the first in the list wins. An empty result means
        // no match, since Parse keeps no product without an id.
        if (product.sells == sells) return product.id;
    }
    return {};
}

}  // namespace engine
