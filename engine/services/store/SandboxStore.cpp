/*
 * Looks products up in the configured list and refuses those that Describe did not find there.
 */
#include "engine/services/store/SandboxStore.h"

namespace engine {

StoreProduct SandboxStore::Describe(const std::string& productId) const {
    for (const ConfiguredProduct& product : products_) {
        // If an id is configured twice, the first entry's price is quoted.
        if (product.id == productId) return StoreProduct{productId, true, product.price};
    }
    return StoreProduct{productId, false, {}};
}

std::string SandboxStore::RefusePurchase(const StoreProduct& product) const {
    return product.hasStoreInformation ? std::string()
                                       : "The sandbox store has no product '" + product.id + "'";
}

}  // namespace engine
