#pragma once
// One decor skin's card in the shop: its name, price, flip-book of thumbnails and one of three looks
// (locked, owned, equipped), each with its colour set. A tap equips an owned skin, buys an affordable one
// (pays, unlocks and thereby equips it, plays the reward overlay and saves the game once) or refuses with
// a shake. The card keeps its entry for the run; the shop panel binds it once and refreshes it whenever
// a tab opens. The cash price is computed in one place, CashPrice, so a discount can be applied there.
#include "engine/core/Component.h"
#include "game/panels/ShopCardAnimations.h"
#include "game/panels/ShopCardStateColors.h"

namespace engine {
class Button;
class Image;
class Object;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class ShopBaseScriptableObject;
class ShopSkinScriptableObject;
class SkinScriptableObject;

class ShopCardUI : public engine::Component {
public:
    const ShopBaseScriptableObject* shopBaseScriptableObject = nullptr;
    engine::Button* button = nullptr;
    engine::Text* nameText = nullptr;  // carries a localiser
    engine::Text* priceText = nullptr;
    engine::RectTransform* rectTransform = nullptr;
    engine::Image* thumbnailImage = nullptr;
    float durationBetweenFrames = 0.2f;
    engine::Image* cardFrontImage = nullptr;
    engine::Image* cardBackImage = nullptr;
    engine::Object* priceBadgeRoot = nullptr;
    engine::Image* priceBadgeImage = nullptr;
    engine::Object* statusBadgeRoot = nullptr;
    engine::Image* statusBadgeImage = nullptr;
    engine::Text* statusBadgeText = nullptr;
    engine::Object* lockIconRoot = nullptr;
    engine::Image* lockIconImage = nullptr;
    engine::Object* equippedCheckmarkRoot = nullptr;
    engine::Image* equippedCheckmarkImage = nullptr;
    ShopCardStateColors lockedColors;
    ShopCardStateColors ownedColors;
    ShopCardStateColors equippedColors;

    // The bound entry.
    const ShopBaseScriptableObject* ShopItem() const { return shopBaseScriptableObject; }
    // Binds the entry, makes the tap its only click listener and refreshes.
    void Bind(const ShopBaseScriptableObject& entry);
    // Redraws texts, look and colours, and restarts the flip-book.
    void RefreshUI();
    void StartAnimation();
    void StopAnimation();
    // The cash the entry costs now.
    float CashPrice() const;

    ShopCardAnimations& animations() { return animations_; }

protected:
    void Awake() override;

private:
    void PurchaseAndEquip();
    bool IsPurchasable(const ShopBaseScriptableObject& entry) const;
    void Purchase(const ShopBaseScriptableObject& entry);
    bool IsSkinEquipped(const SkinScriptableObject& skin) const;
    void ApplyStateColors(const ShopCardStateColors& set);
    void Equip(const ShopSkinScriptableObject& entry);
    void Refuse();
    void AppendPopThenRefreshTab();

    ShopCardAnimations animations_{*this};
};

}  // namespace game
