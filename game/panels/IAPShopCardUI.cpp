/*
 * Ties one offer card to one store product. Start draws the offer, subscribes to the store's
 * events and only then requests the product, whose answer fills in the price. Tapping the button
 * merely begins a purchase; the cash is granted later, when a confirmation carrying this card's
 * product id arrives. Events for other ids are ignored, so several cards can listen to the same
 * store.
 */
#include "game/panels/IAPShopCardUI.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/localization/LocalizedText.h"
#include "engine/platform/Text.h"
#include "engine/services/store/StoreService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/day/GameManager.h"
#include "game/foundation/catalogue/ShopOfferScriptableObject.h"
#include "game/foundation/save/DataManager.h"
#include "game/foundation/sound/SoundManager.h"

namespace game {

namespace {

constexpr float kPopHalfSeconds = 0.125f;

void Play(SoundType sound) {
    if (SoundManager* manager = SoundManager::Instance()) manager->PlaySound(sound);
}

}  // namespace

void IAPShopCardUI::Start() {
    if (rectTransform == nullptr) rectTransform = &transform();
    RefreshUI();
    engine::StoreService& store = engine::StoreService::Current();
    ListenTo(store);
    if (purchaseButton != nullptr) {
        purchaseButton->onClick().AddListener(
            [this] {
                Play(SoundType::Button);
                engine::StoreService::Current().Purchase(productId);
            },
            this);
    }
    // Comes after ListenTo, so an answer delivered straight away still finds its listener. A card
    // without a product id asks for nothing.
    if (!productId.empty()) store.FetchProducts({productId});
}

void IAPShopCardUI::ListenTo(engine::StoreService& store) {
    store.onProductFetched().AddListener(
        [this](const engine::StoreProduct& product) {
            if (product.id == productId) OnProductFetched(product);
        },
        this);
    store.onPurchaseConfirmed().AddListener(
        [this](const engine::StoreOrder& order) {
            if (order.product.id == productId) SuccessPurchase(order);
        },
        this);
    store.onPurchaseFailed().AddListener(
        [this](const engine::StoreOrder& order) {
            if (order.product.id == productId) FailedPurchase(order);
        },
        this);
}

void IAPShopCardUI::RefreshUI() {
    // The flip book stops before the card is redrawn and starts again at the end, so repeated
    // refreshes don't stack animations. Without an offer it stays stopped and the card keeps its
    // current content.
    StopAnimation();
    const ShopOfferScriptableObject* offer = shopOfferScriptableObject;
    if (offer == nullptr) return;
    if (nameText != nullptr) {
        if (engine::LocalizedText* localizer = nameText->gameObject().GetComponent<engine::LocalizedText>())
            localizer->SetTerm(offer->name);
    }
    // Other reward types leave the reward text as it is.
    if (offer->rewardType == RewardType::Cash && rewardText != nullptr)
        rewardText->SetText(engine::Format("{0:N0} <sprite name=\"Cash\">", offer->rewardAmount));
    if (thumbnailImage != nullptr) {
        thumbnailImage->SetColor(engine::Color::white());
        thumbnailImage->gameObject().SetActive(true);
    }
    if (priceText != nullptr) {
        // Only the alpha is changed, so the price keeps its own colour.
        engine::Color color = priceText->color();
        color.a = 1;
        priceText->SetColor(color);
    }
    StartAnimation();
}

void IAPShopCardUI::StartAnimation() {
    if (shopOfferScriptableObject == nullptr) return;
    animations_.StartFlipBook(thumbnailImage, shopOfferScriptableObject->thumbnailSprites,
                              durationBetweenFrames);
}

void IAPShopCardUI::StopAnimation() {
    animations_.Stop(rectTransform);
}

void IAPShopCardUI::OnProductFetched(const engine::StoreProduct& product) {
    // The price becomes the placeholder and currentProduct keeps its earlier value, so on a first
    // answer like this the log lines go on using the configured id.
    if (!product.hasStoreInformation) {
        if (priceText != nullptr) priceText->SetText(kNoPrice);
        return;
    }
    engine::Log::Info("ProductFetched id:" + product.id +
                      " Successfully, Price: " + product.localizedPriceString);
    if (priceText != nullptr) priceText->SetText(product.localizedPriceString);
    currentProduct = product;
}

// Returns a reference into the card, so use it at once: a later fetch can replace the product it
// points into.
const std::string& IAPShopCardUI::LoggedProductId() const {
    return currentProduct ? currentProduct->id : productId;
}

void IAPShopCardUI::SuccessPurchase(const engine::StoreOrder&) {
    engine::Log::Info("Success IAP id:" + LoggedProductId() + " Purchase");
    Play(SoundType::PurchaseSuccess);
    const ShopOfferScriptableObject* offer = shopOfferScriptableObject;
    GameManager* game = GameManager::Instance();
    // The cash is added before the save so that the save can include it. This also comes before
    // the rectTransform check below, which means a card that cannot animate still pays out.
    if (offer != nullptr && offer->rewardType == RewardType::Cash && game != nullptr) {
        game->AddCashAmount(offer->rewardAmount);
        DataManager::Save();  // paid for with real money: never only in memory
    }
    if (rectTransform == nullptr) return;
    animations_.RestartPurchaseAnimation();
    animations_.AppendPop(*rectTransform, kPopHalfSeconds);
}

// Only logs and gives feedback. No card state changes, so the player can tap the button again.
void IAPShopCardUI::FailedPurchase(const engine::StoreOrder&) {
    engine::Log::Info("Failed IAP id:" + LoggedProductId() + " Purchase");
    if (rectTransform != nullptr) animations_.Shake(*rectTransform);
    Play(SoundType::Reject);
}

}  // namespace game
