#pragma once

#include <string>

#include "engine/services/store/StoreProduct.h"

namespace engine {

// The outcome of one purchase request: the product asked for and, for a failed one, why.
struct StoreOrder {
    StoreProduct product;
    std::string failureReason;  // empty for a confirmed order
};

}  // namespace engine
