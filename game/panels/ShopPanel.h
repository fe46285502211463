#pragma once
// The shop screen: one card per decor skin of the shop database (made once, at the first opening, and
// kept in the pool), one tab per decor category that has a usable skin (made anew at every opening), the
// ordering of the open tab's cards (owned from the start, then bought, then locked by price), the message
// of an empty tab, and the reward overlay: what was just bought pops in slot by slot, each with a
// confetti explosion. Opened by the new-day screen's shop button; its close button returns there.
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Sequence.h"
#include "game/foundation/catalogue/CatalogueTypes.h"
#include "game/foundation/runtime/Singleton.h"
#include "game/foundation/types/DecorCategory.h"
#include "game/panels/DecorCategoryTerm.h"

namespace engine {
class CanvasGroup;
class Object;
class RectTransform;
class ScrollRect;
class Text;
class ToggleGroup;
struct Prefab;
}  // namespace engine

namespace game {

class ShopBaseScriptableObject;
class ShopCardUI;
class ShopCategoryTab;
class ShopSkinScriptableObject;

class ShopPanel : public Singleton<ShopPanel> {
public:
    engine::CanvasGroup* canvasGroup = nullptr;
    const engine::Prefab* shopUICardPrefab = nullptr;
    engine::RectTransform* itemShopUICardGenericParent = nullptr;
    const engine::Prefab* categoryTabPrefab = nullptr;
    engine::RectTransform* categoryTabsParent = nullptr;
    engine::ToggleGroup* categoryToggleGroup = nullptr;
    engine::ScrollRect* cardsScrollRect = nullptr;
    std::vector<DecorCategoryTerm> categoryTerms;
    engine::CanvasGroup* overlayCanvasGroup = nullptr;
    engine::RectTransform* overlayContent = nullptr;
    const engine::Prefab* confettiParticlePrefab = nullptr;
    engine::RectTransform* confettiParticleParent = nullptr;
    std::vector<engine::Color> confettiParticleColors;
    int32_t confettiParticleAmount = 50;
    engine::Text* emptyMessageText = nullptr;  // carries a localiser
    LocalizationTerm noItemsToDecorateMessage;

    // Opens the shop screen on its first usable tab.
    void Open();
    // Returns to the new-day screen.
    void Close();
    // Shows the usable cards of one category, ordered, and switches its tab on silently.
    void OpenCategory(DecorCategory category);
    void RefreshAllUICards() { OpenCategory(_currentCategory); }
    // Plays the reward overlay for a bought entry; a second call while it is up restarts it.
    void OpenRewardOverlay(const ShopBaseScriptableObject& entry);
    void CloseRewardOverlay();
    // One burst of confetti around a world position, out to explosionDistance.
    void StartConfettiExplosionAnimation(engine::Vector2 position, float explosionDistance);

    DecorCategory currentCategory() const { return _currentCategory; }
    const std::vector<ShopCardUI*>& decorCards() const { return _decorCards; }
    const std::vector<ShopCategoryTab*>& categoryTabs() const { return _categoryTabs; }

protected:
    void Start() override;

private:
    void BuildCards();
    void RebuildTabs();
    std::string GetCategoryTerm(DecorCategory category) const;
    bool CategoryHasUsableCard(DecorCategory category) const;
    DecorCategory GetFirstAvailableCategory() const;
    bool IsUsable(const ShopSkinScriptableObject& skin) const;
    void FillRewardSlots(const ShopBaseScriptableObject& entry);
    void AppendSlotPops();
    void ClearConfetti();
    void ReturnParticle(engine::Object& particle);

    engine::Sequence shopRewardSequence;
    std::vector<ShopCardUI*> _decorCards;
    std::vector<ShopCategoryTab*> _categoryTabs;
    DecorCategory _currentCategory = DecorCategory::None;
    bool _cardsBuilt = false;
    std::vector<engine::Handle<engine::Object>> confetti_;  // particles out of the pool now
};

}  // namespace game
