#pragma once

#include <string>

namespace engine {

// A product as the store describes it. Without store information (no store connected, or the store does
// not know the id) only the id is set and there is no price to show.
struct StoreProduct {
    std::string id;
    bool hasStoreInformation = false;
    std::string localizedPriceString;  // the store's price text in the player's currency, e.g. "$0.99"
};

}  // namespace engine
