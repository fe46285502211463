#pragma once
// The store-purchase service: products are fetched by id and bought by id, and the answers arrive as
// three events, always on a later frame (as a platform store answers asynchronously): a product's
// information, a confirmed order and a failed order. Listeners filter by product id. A product's
// information is delivered before any purchase event for it when the caller fetches first.
//
// One service is current at a time. Nothing installed means the desktop service, which has no store
// connected: no real money can change hands through any backend of this engine.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ListenerList.h"
#include "engine/services/store/StoreOrder.h"
#include "engine/services/store/StoreProduct.h"

namespace engine {

class StoreService {
public:
    virtual ~StoreService() = default;

    // The backend's name for log lines ("desktop", "sandbox").
    virtual const char* Name() const = 0;
    // Asks for the products' information; onProductFetched runs once per id on a later frame.
    void FetchProducts(const std::vector<std::string>& productIds);
    // Asks to buy one product; onPurchaseConfirmed or onPurchaseFailed runs on a later frame.
    void Purchase(const std::string& productId);

    ListenerList<const StoreProduct&>& onProductFetched() { return onProductFetched_; }
    ListenerList<const StoreOrder&>& onPurchaseConfirmed() { return onPurchaseConfirmed_; }
    ListenerList<const StoreOrder&>& onPurchaseFailed() { return onPurchaseFailed_; }

    // The installed service, or the built-in desktop one.
    static StoreService& Current();
    // Makes service current (null: back to the desktop one). The caller keeps it alive while installed.
    static void Install(StoreService* service);

protected:
    // What the backend knows of the id.
    virtual StoreProduct Describe(const std::string& productId) const = 0;
    // Empty when the backend confirms buying the product, else why it refuses.
    virtual std::string RefusePurchase(const StoreProduct& product) const = 0;

private:
    // Runs fn on a later frame unless the service is gone by then.
    template <class F>
    void Later(F fn);

    ListenerList<const StoreProduct&> onProductFetched_;
    ListenerList<const StoreOrder&> onPurchaseConfirmed_;
    ListenerList<const StoreOrder&> onPurchaseFailed_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
