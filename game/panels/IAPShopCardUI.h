#pragma once
// A store-offer card: sells one offer for real money through the store-purchase service and gives its
// cash reward when the store confirms the purchase. It asks the store for its product's information when
// it first starts and shows the store's price text ("--" when the store has none); a purchase the store
// reports as failed shakes the card. A confirmed reward is saved at once, so quitting right after paying
// never loses it.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/services/store/StoreOrder.h"
#include "engine/services/store/StoreProduct.h"
#include "game/panels/ShopCardAnimations.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class StoreService;
class Text;
}  // namespace engine

namespace game {

class ShopOfferScriptableObject;

class IAPShopCardUI : public engine::Component {
public:
    static constexpr const char* kNoPrice = "--";

    const ShopOfferScriptableObject* shopOfferScriptableObject = nullptr;
    engine::Text* nameText = nullptr;  // carries a localiser
    engine::Text* priceText = nullptr;
    engine::RectTransform* rectTransform = nullptr;
    engine::Text* rewardText = nullptr;
    engine::Image* thumbnailImage = nullptr;
    float durationBetweenFrames = 0.2f;
    // The store configuration: the offer's product at the store and the button that buys it.
    std::string productId;
    engine::Button* purchaseButton = nullptr;
    std::optional<engine::StoreProduct> currentProduct;

    void RefreshUI();
    void StartAnimation();
    void StopAnimation();
    // The store's three events, for this card's product.
    void OnProductFetched(const engine::StoreProduct& product);
    void SuccessPurchase(const engine::StoreOrder& order);
    void FailedPurchase(const engine::StoreOrder& order);

    ShopCardAnimations& animations() { return animations_; }

protected:
    void Start() override;

private:
    // The id the log lines name: the delivered product's, else the configured one.
    const std::string& LoggedProductId() const;
    void ListenTo(engine::StoreService& store);

    ShopCardAnimations animations_{*this};
};

}  // namespace game
