/*
 * Runs the shop from one list of pooled cards: opening builds them once, derives the tabs from the
 * categories of the usable ones, then shows a category by hiding, sorting and refreshing cards in
 * place. Tab toggles and RefreshAllUICards both go through OpenCategory, so it must not rebuild
 * the tabs whose listeners call it. The reward overlay is a separate flow: slots are filled first,
 * then their pops and confetti bursts are chained on one sequence, which a later open or close
 * kills.
 */
#include "game/panels/ShopPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/localization/Localization.h"
#include "engine/localization/LocalizedText.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/day/GameManager.h"
#include "game/foundation/catalogue/ShopBundleScriptableObject.h"
#include "game/foundation/catalogue/ShopDatabaseScriptableObject.h"
#include "game/foundation/catalogue/ShopItemScriptableObject.h"
#include "game/foundation/catalogue/ShopSkinScriptableObject.h"
#include "game/foundation/runtime/ObjectPoolingManager.h"
#include "game/foundation/save/DataManager.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/panels/ShopCardUI.h"
#include "game/panels/ShopCategoryTab.h"
#include "game/preparation/items/TableSprites.h"
#include "game/screens/UIManager.h"

namespace game {

namespace {

constexpr float kOverlayFadeSeconds = 0.25f;
constexpr float kSlotPopSeconds = 0.3f;

const ShopDatabaseScriptableObject* ShopDatabase() {
    const GameManager* game = GameManager::Instance();
    return game != nullptr ? game->Settings().databases().shopDatabase : nullptr;
}

void Play(SoundType sound) {
    if (SoundManager* manager = SoundManager::Instance()) manager->PlaySound(sound);
}

void OpenScreen(ScreenID screen) {
    if (UIManager* ui = UIManager::Instance()) ui->OpenScreen(screen, false);
}

const ShopSkinScriptableObject* SkinOf(const ShopCardUI& card) {
    return dynamic_cast<const ShopSkinScriptableObject*>(card.ShopItem());
}

bool IsUnlocked(const ShopBaseScriptableObject& entry) {
    const GameDataVersion5* data = DataManager::GameData();
    return data != nullptr && entry.IsUnlocked(data->unlockedShopItems);
}

// Alpha alone would leave the invisible group catching taps, so raycasts are switched off with it.
void Hide(engine::CanvasGroup* group) {
    if (group == nullptr) return;
    group->SetAlpha(0);
    group->SetBlocksRaycasts(false);
}

// The slot's first image: the slot itself, then its descendants.
engine::Image* FirstImage(engine::Object& object) {
    return object.GetComponentInChildren<engine::Image>(true);
}

// Activation comes first because AppendSlotPops animates only active slots; an entry without a
// thumbnail still gets its slot.
void ShowThumbnail(engine::Object& slot, const ShopBaseScriptableObject& entry) {
    slot.SetActive(true);
    engine::Image* image = FirstImage(slot);
    if (image == nullptr || entry.thumbnailSprites.empty()) return;
    if (const engine::Sprite* sprite = TableSprites::Get(entry.thumbnailSprites[0])) image->SetSprite(sprite);
}

}  // namespace

void ShopPanel::Start() {
    if (canvasGroup == nullptr) canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
    Hide(canvasGroup);
    Hide(overlayCanvasGroup);
}

// ------------------------------------------------------------------------------------------ open, close

void ShopPanel::Open() {
    OpenScreen(ScreenID::Shop);
    // The order matters: tabs are derived from the cards' skins, and the first category is picked
    // from the tabs.
    if (!_cardsBuilt) {
        BuildCards();
        _cardsBuilt = true;
    }
    RebuildTabs();
    OpenCategory(GetFirstAvailableCategory());
}

void ShopPanel::Close() {
    OpenScreen(ScreenID::NewDay);
    Play(SoundType::PanelExit);
}

void ShopPanel::BuildCards() {
    const ShopDatabaseScriptableObject* shop = ShopDatabase();
    ObjectPoolingManager* pool = ObjectPoolingManager::Instance();
    if (shop == nullptr || pool == nullptr || shopUICardPrefab == nullptr ||
        itemShopUICardGenericParent == nullptr)
        return;
    for (const ShopSkinScriptableObject* skin : shop->decorData) {
        // Leaving out category None means no card can match OpenCategory(None), which therefore
        // shows the shop as empty.
        if (skin == nullptr || skin->category == DecorCategory::None) continue;
        engine::Object* object = pool->SpawnObject(
            *shopUICardPrefab, &itemShopUICardGenericParent->gameObject(), engine::Vector3::zero(), 0);
        if (object == nullptr) continue;
        object->transform().SetLocalScale(engine::Vector3::one());
        object->SetName(engine::Localization::Instance().Translate(skin->name));
        ShopCardUI* card = object->GetComponent<ShopCardUI>();
        if (card == nullptr) continue;
        card->Bind(*skin);
        _decorCards.push_back(card);
    }
}

// ---------------------------------------------------------------------------------------------- tabs

bool ShopPanel::IsUsable(const ShopSkinScriptableObject& skin) const {
    const ShopDatabaseScriptableObject* shop = ShopDatabase();
    const GameDataVersion5* data = DataManager::GameData();
    if (shop == nullptr || data == nullptr) return false;
    return skin.IsUsableByAnyUnlockedItem(shop->GetUnlockedItems(data->unlockedShopItems));
}

// Lists each category that has a usable skin once and sorts by enum value, so the tab order does
// not follow the database: skins with values 3, 1, 3 give tabs 1, 3. Old tabs go even when the
// prefab or parent is unset.
void ShopPanel::RebuildTabs() {
    for (ShopCategoryTab* tab : _categoryTabs) {
        tab->gameObject().SetActive(false);  // out of the row's layout and group before the destroy lands
        engine::Object::Destroy(&tab->gameObject());
    }
    _categoryTabs.clear();
    std::vector<DecorCategory> categories;
    for (ShopCardUI* card : _decorCards) {
        const ShopSkinScriptableObject* skin = SkinOf(*card);
        if (skin == nullptr || !IsUsable(*skin)) continue;
        if (std::find(categories.begin(), categories.end(), skin->category) == categories.end())
            categories.push_back(skin->category);
    }
    std::sort(categories.begin(), categories.end());
    if (categoryTabPrefab == nullptr || categoryTabsParent == nullptr) return;
    for (DecorCategory category : categories) {
        engine::Object* object = engine::Instantiate(*categoryTabPrefab, &categoryTabsParent->gameObject(),
                                                     categoryTabsParent->position(), 0);
        ShopCategoryTab* tab = object != nullptr ? object->GetComponent<ShopCategoryTab>() : nullptr;
        if (tab == nullptr) continue;
        object->transform().SetLocalScale(engine::Vector3::one());
        tab->Bind(category, categoryToggleGroup, GetCategoryTerm(category));
        if (tab->Toggle() != nullptr) {
            // Added after Bind, so a value change raised while joining the group does not reach
            // it. The toggle going off is ignored; only the one going on opens a category.
            tab->Toggle()->onValueChanged().AddListener(
                [this, category](bool isOn) {
                    if (!isOn) return;
                    OpenCategory(category);
                    Play(SoundType::Button);
                },
                this);
        }
        _categoryTabs.push_back(tab);
    }
}

std::string ShopPanel::GetCategoryTerm(DecorCategory category) const {
    for (const DecorCategoryTerm& entry : categoryTerms) {
        if (entry.category == category) return entry.term;
    }
    return {};
}

bool ShopPanel::CategoryHasUsableCard(DecorCategory category) const {
    for (ShopCardUI* card : _decorCards) {
        const ShopSkinScriptableObject* skin = SkinOf(*card);
        if (skin != nullptr && skin->category == category && IsUsable(*skin)) return true;
    }
    return false;
}

// Straight after RebuildTabs each tab has a usable card, so the first tab wins; the check matters
// if usability has changed since. With no tabs the result is None, and OpenCategory then shows the
// empty message.
DecorCategory ShopPanel::GetFirstAvailableCategory() const {
    for (ShopCategoryTab* tab : _categoryTabs) {
        if (CategoryHasUsableCard(tab->Category())) return tab->Category();
    }
    return _categoryTabs.empty() ? DecorCategory::None : _categoryTabs.front()->Category();
}

void ShopPanel::OpenCategory(DecorCategory category) {
    _currentCategory = category;
    const ShopDatabaseScriptableObject* shop = ShopDatabase();
    std::vector<ShopCardUI*> initial, bought, locked;
    for (ShopCardUI* card : _decorCards) {
        const ShopSkinScriptableObject* skin = SkinOf(*card);
        const bool shown = skin != nullptr && skin->category == category && IsUsable(*skin);
        card->gameObject().SetActive(shown);
        if (!shown) continue;
        card->RefreshUI();
        // Locked is tested first, so an entry on the initial list joins the initial group only if
        // it is unlocked now.
        if (!IsUnlocked(*skin)) {
            locked.push_back(card);
        } else if (shop != nullptr &&
                   std::find(shop->initialUnlockedShopItems.begin(), shop->initialUnlockedShopItems.end(),
                             skin) != shop->initialUnlockedShopItems.end()) {
            initial.push_back(card);
        } else {
            bought.push_back(card);
        }
    }
    // Equal prices may end up in either order, since std::sort is not stable; the other two groups
    // keep the order of _decorCards.
    std::sort(locked.begin(), locked.end(),
              [](ShopCardUI* a, ShopCardUI* b) { return a->ShopItem()->price < b->ShopItem()->price; });
    int index = 0;
    // The numbering runs on across the groups: two initial, one bought and three locked cards get
    // 0 to 1, 2 and 3 to 5. Afterwards index is the count of shown cards, so 0 means an empty tab.
    for (const auto* group : {&initial, &bought, &locked}) {
        for (ShopCardUI* card : *group) card->gameObject().SetSiblingIndex(index++);
    }
    if (emptyMessageText != nullptr) {
        if (auto* localizer = emptyMessageText->gameObject().GetComponent<engine::LocalizedText>())
            localizer->SetTerm(noItemsToDecorateMessage);
        emptyMessageText->gameObject().SetActive(index == 0);
    }
    // Set without notifying, because the tab's listener would call OpenCategory again from within
    // itself and play the button sound.
    for (ShopCategoryTab* tab : _categoryTabs) {
        if (tab->Category() == category && tab->Toggle() != nullptr)
            tab->Toggle()->SetIsOnWithoutNotify(true);
    }
    // Done once the cards' activity and order are final and before scrolling, so the scroll
    // position applies to this category's content size.
    if (itemShopUICardGenericParent != nullptr)
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*itemShopUICardGenericParent);
    if (cardsScrollRect != nullptr) cardsScrollRect->SetVerticalNormalizedPosition(1);
}

// ------------------------------------------------------------------------------------ reward overlay

void ShopPanel::OpenRewardOverlay(const ShopBaseScriptableObject& entry) {
    // Killing the sequence stops the pops of an earlier reward, but particles in flight run on
    // tweens of their own and need ClearConfetti.
    shopRewardSequence.Kill();
    shopRewardSequence = engine::Sequence::Create(*this);
    ClearConfetti();
    if (overlayCanvasGroup != nullptr) {
        overlayCanvasGroup->SetBlocksRaycasts(true);
        shopRewardSequence.Append(engine::DoFade(*overlayCanvasGroup, 1, kOverlayFadeSeconds));
    }
    if (overlayContent == nullptr) return;
    engine::Object& content = overlayContent->gameObject();
    // Slots of the last entry must be off, since FillRewardSlots only switches slots on and
    // AppendSlotPops pops whatever is active.
    for (int i = 0; i < content.childCount(); ++i) content.GetChild(i)->SetActive(false);
    FillRewardSlots(entry);
    AppendSlotPops();
}

// An item or skin takes slot 0. A bundle fills the slots in order and hidden or null items leave
// no gap: with A visible, B hidden and C visible, A gets slot 0 and C slot 1. Another type of
// entry fills nothing.
void ShopPanel::FillRewardSlots(const ShopBaseScriptableObject& entry) {
    engine::Object& content = overlayContent->gameObject();
    const int slots = content.childCount();
    if (dynamic_cast<const ShopItemScriptableObject*>(&entry) != nullptr ||
        dynamic_cast<const ShopSkinScriptableObject*>(&entry) != nullptr) {
        if (slots > 0) ShowThumbnail(*content.GetChild(0), entry);
        return;
    }
    const auto* bundle = dynamic_cast<const ShopBundleScriptableObject*>(&entry);
    if (bundle == nullptr) return;
    int slot = 0;
    for (const BundleItem& item : bundle->includedItems) {
        if (!item.isVisible || item.includedItem == nullptr) continue;
        if (slot >= slots) break;  // more visible entries than slots: the rest are not shown
        ShowThumbnail(*content.GetChild(slot++), *item.includedItem);
    }
}

void ShopPanel::AppendSlotPops() {
    engine::Object& content = overlayContent->gameObject();
    for (int i = 0; i < content.childCount(); ++i) {
        engine::Object* slot = content.GetChild(i);
        slot->transform().SetLocalScale({0, 0, 1});
        engine::Object* first = slot->childCount() > 0 ? slot->GetChild(0) : nullptr;
        if (first != nullptr) first->transform().SetAnchoredPosition({0, -100});
        if (!slot->activeSelf()) continue;
        shopRewardSequence.Append(
            engine::DoScale(slot->transform(), 1.0f, kSlotPopSeconds).SetEase(engine::Ease::OutBack));
        if (first == nullptr) continue;
        shopRewardSequence.Join(
            engine::DoAnchorPosY(first->transform(), 0, kSlotPopSeconds).SetEase(engine::Ease::OutBack));
        const engine::Rect rect = first->transform().rect();
        // The length from the rect's origin to its corner (xMax, yMax), times 1.5, so the
        // outermost particles can fly past the corner: 30 and 40 give 1.5 x 50 = 75.
        const float distance = 1.5f * std::sqrt(rect.xMax() * rect.xMax() + rect.yMax() * rect.yMax());
        // The callback runs later, so it holds a handle and skips a destroyed slot; the burst
        // starts where the slot is at that moment.
        engine::Handle<engine::Object> target(slot);
        shopRewardSequence.JoinCallback([this, target, distance] {
            if (engine::Object* at = target.Get()) {
                const engine::Vector3 p = at->transform().position();
                StartConfettiExplosionAnimation({p.x, p.y}, distance);
            }
        });
    }
}

// Killing the sequence cancels pops and bursts that have not started. The overlay goes on blocking
// taps during the fade and lets them through only at its end.
void ShopPanel::CloseRewardOverlay() {
    shopRewardSequence.Kill();
    shopRewardSequence = engine::Sequence::Create(*this);
    if (overlayCanvasGroup == nullptr) return;
    engine::CanvasGroup* group = overlayCanvasGroup;
    shopRewardSequence.Append(engine::DoFade(*group, 0, kOverlayFadeSeconds));
    shopRewardSequence.AppendCallback([group] { group->SetBlocksRaycasts(false); });
}

// ------------------------------------------------------------------------------------------- confetti

void ShopPanel::StartConfettiExplosionAnimation(engine::Vector2 position, float explosionDistance) {
    ObjectPoolingManager* pool = ObjectPoolingManager::Instance();
    if (pool == nullptr || confettiParticlePrefab == nullptr || confettiParticleParent == nullptr) return;
    for (int32_t i = 0; i < confettiParticleAmount; ++i) {
        // Used below as a share of explosionDistance, so the particles end spread over the disc,
        // not just on its rim.
        const engine::Vector2 r = engine::Random::InsideUnitCircle();
        engine::Object* particle = pool->SpawnObject(
            *confettiParticlePrefab, &confettiParticleParent->gameObject(), {position.x, position.y, 0}, 0);
        if (particle == nullptr) continue;
        engine::RectTransform& rect = particle->transform();
        rect.SetLocalScale({engine::Random::Range(1.0f, 2.0f), engine::Random::Range(1.0f, 2.0f), 0});
        if (engine::Image* image = FirstImage(*particle);
            image != nullptr && !confettiParticleColors.empty()) {
            // The index relies on Range leaving out its upper bound for integers, as an index
            // equal to the size would be out of range.
            const int k = engine::Random::Range(0, static_cast<int>(confettiParticleColors.size()));
            image->SetColor(confettiParticleColors[static_cast<size_t>(k)]);
        }
        // Turns for 0.5 to 1 s while the flight below takes 0.4 to 0.5 s, so particles usually
        // land still turning.
        engine::DoLocalRotateZ(rect, engine::Random::Range(-180.0f, 180.0f),
                               engine::Random::Range(0.5f, 1.0f), engine::RotateMode::WholeWay);
        // From (100, 200), with r = (0.5, -0.2) and a distance of 75, the particle ends at (137.5,
        // 185).
        const engine::Vector3 end{position.x + r.x * explosionDistance, position.y + r.y * explosionDistance,
                                  0};
        engine::RectTransform* moved = &rect;
        engine::Handle<engine::Object> handle(particle);
        engine::Tween::To(
            *particle, [moved] { return moved->position(); },
            [moved](engine::Vector3 p) { moved->SetPosition(p); }, end, engine::Random::Range(0.4f, 0.5f))
            .SetEase(engine::Ease::OutCubic)
            .OnComplete([this, handle] {
                if (engine::Object* done = handle.Get()) ReturnParticle(*done);
            });
        confetti_.push_back(handle);
    }
}

// Used both when a flight ends and when ClearConfetti cuts it short. The handle must leave
// confetti_ as well: a pooled object lives on, so a stale handle could make ClearConfetti return a
// clone that is already in use again.
void ShopPanel::ReturnParticle(engine::Object& particle) {
    // Its rotation would otherwise go on turning the clone the pool hands out next.
    engine::Tweens::Kill(&particle);
    std::erase_if(confetti_,
                  [&particle](const engine::Handle<engine::Object>& h) { return h.Get() == &particle; });
    if (ObjectPoolingManager* pool = ObjectPoolingManager::Instance()) pool->ReturnObjectToPool(&particle);
}

void ShopPanel::ClearConfetti() {
    // Moved out first, because ReturnParticle erases from confetti_ and would invalidate a loop
    // over it; the clear ensures the moved-from vector is empty.
    const std::vector<engine::Handle<engine::Object>> live = std::move(confetti_);
    confetti_.clear();
    for (const engine::Handle<engine::Object>& handle : live) {
        if (engine::Object* particle = handle.Get()) ReturnParticle(*particle);
    }
}

}  // namespace game
