/*
 * Answers alike for every product: no store information, and a refusal with a fixed reason.
 */
#include "engine/services/store/DesktopStore.h"

namespace engine {

StoreProduct DesktopStore::Describe(const std::string& productId) const {
    return StoreProduct{productId, false, {}};
}

std::string DesktopStore::RefusePurchase(const StoreProduct&) const {
    return kNoStore;
}

}  // namespace engine
