#pragma once

#include "engine/services/store/StoreService.h"

namespace engine {

// The store of a desktop build: none is connected. Every product arrives without store information and
// every purchase fails, so nothing is ever charged.
class DesktopStore : public StoreService {
public:
    static constexpr const char* kNoStore = "No store is connected in this build";

    const char* Name() const override { return "desktop"; }

protected:
    StoreProduct Describe(const std::string& productId) const override;
    std::string RefusePurchase(const StoreProduct& product) const override;
};

}  // namespace engine
