/*
 * Turns fetch and purchase requests into events that listeners receive later. The backend's answer
 * is worked out during the call itself, through Describe and RefusePurchase, and a copy travels in
 * a posted task that runs only while the service still exists. Current falls back to a built-in
 * desktop store when nothing is installed.
 */
#include "engine/services/store/StoreService.h"

#include "engine/core/MainThread.h"
#include "engine/services/store/DesktopStore.h"

namespace engine {

namespace {

StoreService*& Installed() {
    static StoreService* installed = nullptr;
    return installed;
}

}  // namespace

template <class F>
void StoreService::Later(F fn) {
    // The weak pointer expires with the service, so a queued task is dropped instead of using a
    // destroyed object.
    std::weak_ptr<bool> alive = alive_;
    MainThread::Post([alive, fn = std::move(fn)]() {
        if (!alive.expired()) fn();
    });
}

void StoreService::FetchProducts(const std::vector<std::string>& productIds) {
    for (const std::string& id : productIds) {
        Later([this, product = Describe(id)]() { onProductFetched_.Invoke(product); });
    }
}

void StoreService::Purchase(const std::string& productId) {
    StoreOrder order{Describe(productId), {}};
    order.failureReason = RefusePurchase(order.product);
    Later([this, order]() {
        if (order.failureReason.empty()) {
            onPurchaseConfirmed_.Invoke(order);
        } else {
            onPurchaseFailed_.Invoke(order);
        }
    });
}

StoreService& StoreService::Current() {
    static DesktopStore desktop;
    StoreService* installed = Installed();
    return installed != nullptr ? *installed : desktop;
}

void StoreService::Install(StoreService* service) {
    Installed() = service;
}

}  // namespace engine
