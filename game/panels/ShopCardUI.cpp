/*
 * Shows one shop entry as a card and handles the tap on it. Bind supplies the entry and must come
 * first; RefreshUI then derives the look from the save data and the equipped skins. A tap goes
 * through PurchaseAndEquip, which refuses, equips an owned skin or buys the entry. After equipping
 * or buying, the card queues a pop and then reopens the shop's current category instead of
 * refreshing itself directly.
 */
#include "game/panels/ShopCardUI.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/localization/LocalizedText.h"
#include "engine/platform/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/day/GameManager.h"
#include "game/day/ISkinTarget.h"
#include "game/day/ShopUnlocks.h"
#include "game/foundation/catalogue/ShopBundleScriptableObject.h"
#include "game/foundation/catalogue/ShopItemScriptableObject.h"
#include "game/foundation/catalogue/ShopOfferScriptableObject.h"
#include "game/foundation/catalogue/ShopSkinScriptableObject.h"
#include "game/foundation/catalogue/SkinScriptableObject.h"
#include "game/foundation/save/DataManager.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/panels/ShopPanel.h"
#include "game/preparation/items/SkinnableItem.h"

namespace game {

namespace {

// Length of each half of the pop, so the tap animation takes 0.09 s up and 0.09 s down, 0.18 s
// together, before the category reopens.
constexpr float kTapHalfSeconds = 0.09f;

void Play(SoundType sound) {
    if (SoundManager* manager = SoundManager::Instance()) manager->PlaySound(sound);
}

void SetColor(engine::Graphic* graphic, engine::Color color) {
    if (graphic != nullptr) graphic->SetColor(color);
}

void SetShown(engine::Object* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

// Without save data an entry counts as locked.
bool IsUnlocked(const ShopBaseScriptableObject& entry) {
    const GameDataVersion5* data = DataManager::GameData();
    return data != nullptr && entry.IsUnlocked(data->unlockedShopItems);
}

void OpenCurrentCategory() {
    if (ShopPanel* panel = ShopPanel::Instance()) panel->OpenCategory(panel->currentCategory());
}

}  // namespace

void ShopCardUI::Awake() {
    // References that are already set are kept; only empty ones fall back to the card's own
    // object.
    if (rectTransform == nullptr) rectTransform = &transform();
    if (button == nullptr) button = gameObject().GetComponent<engine::Button>();
}

void ShopCardUI::Bind(const ShopBaseScriptableObject& entry) {
    shopBaseScriptableObject = &entry;
    if (button != nullptr) {
        // Binding again must replace the old listener, or one tap would run PurchaseAndEquip
        // twice.
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener([this] { PurchaseAndEquip(); }, this);
    }
    SetShown(lockIconRoot, false);
    SetShown(equippedCheckmarkRoot, false);
    SetShown(statusBadgeRoot, false);
    SetShown(priceBadgeRoot, false);
    RefreshUI();
}

float ShopCardUI::CashPrice() const {
    if (shopBaseScriptableObject == nullptr) return 0.0f;
    // A claimed shop discount lowers the price shown and the price charged alike.
    const GameManager* game = GameManager::Instance();
    return game != nullptr ? game->Cash().DiscountedPrice(shopBaseScriptableObject->price)
                           : shopBaseScriptableObject->price;
}

void ShopCardUI::RefreshUI() {
    // Has to come before StartAnimation, because StartFlipBook returns without killing a running
    // flip-book when the entry has fewer than two thumbnails. It also runs when no entry is bound,
    // which leaves the card still.
    StopAnimation();
    const ShopBaseScriptableObject* entry = shopBaseScriptableObject;
    if (entry == nullptr) return;
    if (nameText != nullptr) {
        // A localizer gets the term itself, while a plain text gets the translation as it stands
        // at this refresh.
        if (engine::LocalizedText* localizer = nameText->gameObject().GetComponent<engine::LocalizedText>()) {
            localizer->SetTerm(entry->name);
        } else {
            nameText->SetText(engine::Localization::Instance().Translate(entry->name));
        }
    }
    if (priceText != nullptr) {
        // Only cash prices go through the discount; a real-currency price is shown as the entry
        // holds it.
        priceText->SetText(entry->purchaseCurrency == PurchaseCurrency::Cash
                               ? engine::Format("{0:N0} <sprite name=\"Cash\">", CashPrice())
                               : engine::Format("${0:N0}", entry->price));
    }
    // Null for entries that are not skins, which therefore never count as equipped and take the
    // owned look once unlocked.
    const auto* skin = dynamic_cast<const ShopSkinScriptableObject*>(entry);
    const bool unlocked = IsUnlocked(*entry);
    const bool equipped =
        unlocked && skin != nullptr && skin->skinData != nullptr && IsSkinEquipped(*skin->skinData);
    SetShown(lockIconRoot, !unlocked);
    SetShown(equippedCheckmarkRoot, equipped);
    SetShown(statusBadgeRoot, equipped);
    SetShown(priceBadgeRoot, !unlocked);
    // Locked takes precedence, then equipped, then owned. Locked shows the padlock and price,
    // equipped the checkmark and status badge, and owned none of the four.
    ApplyStateColors(!unlocked ? lockedColors : (equipped ? equippedColors : ownedColors));
    StartAnimation();
}

// Writes all nine tints each time, so no colour of the previous look remains after a change of
// state.
void ShopCardUI::ApplyStateColors(const ShopCardStateColors& set) {
    SetColor(cardFrontImage, set.cardFront);
    SetColor(cardBackImage, set.cardBack);
    SetColor(thumbnailImage, set.thumbnail);
    SetColor(priceBadgeImage, set.priceBadge);
    SetColor(priceText, set.priceText);
    SetColor(statusBadgeImage, set.statusBadge);
    SetColor(statusBadgeText, set.statusText);
    SetColor(lockIconImage, set.lockIcon);
    SetColor(equippedCheckmarkImage, set.checkmark);
}

void ShopCardUI::StartAnimation() {
    if (shopBaseScriptableObject == nullptr) return;
    animations_.StartFlipBook(thumbnailImage, shopBaseScriptableObject->thumbnailSprites,
                              durationBetweenFrames);
}

void ShopCardUI::StopAnimation() {
    animations_.Stop(rectTransform);
}

bool ShopCardUI::IsSkinEquipped(const SkinScriptableObject& skin) const {
    const GameManager* game = GameManager::Instance();
    if (game == nullptr) return false;
    for (ISkinTarget* target : game->Settings().skinnableItems()) {
        const auto* item = dynamic_cast<const SkinnableItem*>(target);
        // Skins are compared by address, so an equal copy would not count. One matching item is
        // enough, even if the skin also applies to others.
        if (item != nullptr && skin.AppliesTo(item->itemType) && item->currentSkinScriptableObject == &skin)
            return true;
    }
    return false;
}

// Real-currency entries pass without looking at the player's cash. For cash, having exactly the
// price is enough: 100 covers a price of 100. CashPrice reads the bound entry, so the entry passed
// in must be that same one.
bool ShopCardUI::IsPurchasable(const ShopBaseScriptableObject& entry) const {
    if (entry.purchaseCurrency == PurchaseCurrency::RealCurrency) return true;
    const GameDataVersion5* data = DataManager::GameData();
    return data != nullptr && CashPrice() <= data->cash;
}

void ShopCardUI::PurchaseAndEquip() {
    const ShopBaseScriptableObject* entry = shopBaseScriptableObject;
    if (entry == nullptr || rectTransform == nullptr) return;
    const auto* skin = dynamic_cast<const ShopSkinScriptableObject*>(entry);
    // An owned skin never reaches the purchase below: a tap equips it, or is refused when it is
    // already equipped or has no skin data.
    if (skin != nullptr && IsUnlocked(*skin)) {
        if (skin->skinData == nullptr || IsSkinEquipped(*skin->skinData)) {
            Refuse();
        } else {
            Equip(*skin);
        }
        return;
    }
    if (!IsPurchasable(*entry)) {
        Refuse();
        return;
    }
    // The purchase is complete before any animation starts, so killing the sequence can lose the
    // overlay or the pop but not what was bought.
    Purchase(*entry);
    // This refers to the stored sequence that AppendPopThenRefreshTab extends, so the overlay
    // opens first, then the card pops, then the category reopens.
    engine::Sequence& sequence = animations_.RestartPurchaseAnimation();
    const bool rewarded = skin != nullptr ||
                          dynamic_cast<const ShopBundleScriptableObject*>(entry) != nullptr ||
                          dynamic_cast<const ShopItemScriptableObject*>(entry) != nullptr;
    if (rewarded) {
        // Captures the entry and not the card, so the overlay shows what was bought at the tap.
        sequence.AppendCallback([entry] {
            if (ShopPanel* panel = ShopPanel::Instance()) panel->OpenRewardOverlay(*entry);
        });
    }
    AppendPopThenRefreshTab();
}

void ShopCardUI::Equip(const ShopSkinScriptableObject& entry) {
    ShopUnlocks::Run([&entry](ShopUnlockContext& context) { entry.ApplySkin(context); });
    // Starts from an empty sequence, so a quick second tap does not add its pop behind one still
    // running.
    animations_.RestartPurchaseAnimation();
    AppendPopThenRefreshTab();
    Play(SoundType::Button);
}

// Needs a purchase sequence that was just restarted and a rectTransform that is not null, which
// PurchaseAndEquip checks at its start.
void ShopCardUI::AppendPopThenRefreshTab() {
    animations_.AppendPop(*rectTransform, kTapHalfSeconds);
    // The callback uses nothing of the card itself. It asks for the current category when it runs,
    // so a tab changed during the pop is respected.
    animations_.purchaseAnimation.AppendCallback([] { OpenCurrentCategory(); });
}

// Changes neither the save data nor the cash; the player only sees the shake and hears the reject
// sound.
void ShopCardUI::Refuse() {
    animations_.Shake(*rectTransform);
    Play(SoundType::Reject);
}

void ShopCardUI::Purchase(const ShopBaseScriptableObject& entry) {
    Play(SoundType::PurchaseSuccess);
    GameManager* game = GameManager::Instance();
    const auto* offer = dynamic_cast<const ShopOfferScriptableObject*>(&entry);
    if (offer != nullptr && offer->rewardType == RewardType::Cash && game != nullptr)
        game->AddCashAmount(offer->rewardAmount);
    ShopUnlocks::Run([&entry](ShopUnlockContext& context) { entry.Unlock(context); });
    if (entry.purchaseCurrency == PurchaseCurrency::Cash) {
        // Charges through the same CashPrice that IsPurchasable tested and the card displays.
        if (game != nullptr) game->SubtractCashAmount(CashPrice());
    } else {
        engine::Log::Info(engine::Format("Purchasing with real currency {0}", entry.price));
    }
    // Comes after the reward, the unlock and the charge, so one save follows all three.
    DataManager::Save();
}

}  // namespace game
