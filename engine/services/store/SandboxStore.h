#pragma once
// A pretend store for testing and demonstration: it knows the configured products, quotes their
// configured price texts and confirms every purchase of one of them at once, without any payment. An id
// it was not configured with arrives without store information and its purchase fails.
#include <string>
#include <vector>

#include "engine/services/store/ConfiguredProduct.h"
#include "engine/services/store/StoreService.h"

namespace engine {

class SandboxStore : public StoreService {
public:
    explicit SandboxStore(std::vector<ConfiguredProduct> products) : products_(std::move(products)) {}

    const char* Name() const override { return "sandbox"; }
    const std::vector<ConfiguredProduct>& products() const { return products_; }

protected:
    StoreProduct Describe(const std::string& productId) const override;
    std::string RefusePurchase(const StoreProduct& product) const override;

private:
    std::vector<ConfiguredProduct> products_;
};

}  // namespace engine
