/*
 * Decides at start-up whether a table object is shown, and carries out its unlock when one comes
 * later. Ownership is read from the unlocked shop items in the save data, matched through the shop
 * database; an unlock records a shop item in that same data, which is how a later IsUnlocked can
 * find it. Skin calls go to the first component on the object whose skinnable type equals this
 * one's, and do nothing when there is none.
 */
#include "game/day/UnlockableItem.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "game/day/GameManager.h"
#include "game/day/IAchievements.h"
#include "game/foundation/catalogue/ShopDatabaseScriptableObject.h"
#include "game/foundation/catalogue/ShopItemScriptableObject.h"
#include "game/foundation/save/DataManager.h"

namespace game {

namespace {

const ShopDatabaseScriptableObject* Shop() {
    GameManager* game = GameManager::Instance();
    return game != nullptr ? game->Settings().databases().shopDatabase : nullptr;
}

}  // namespace

bool UnlockableItem::IsUnlocked() const {
    const ShopDatabaseScriptableObject* shop = Shop();
    const GameDataVersion5* data = DataManager::GameData();
    // With no game manager or no save data the item counts as locked, so Initialize hides the
    // object.
    if (shop == nullptr || data == nullptr) return false;
    for (const ShopItemScriptableObject* item : shop->GetUnlockedItems(data->unlockedShopItems)) {
        if (item != nullptr && item->UnlocksItemType(type)) return true;
    }
    return false;
}

void UnlockableItem::Initialize() {
    initialized = true;
    // An owned item goes through the whole of UnlockItem at every Initialize, so the OnUnlock
    // listeners must bear being called again for an item unlocked earlier.
    if (IsUnlocked()) {
        UnlockItem();
        UnlockDefaultSkinWithoutApplying();
    } else {
        gameObject().SetActive(false);
    }
}

ISkinnableItem* UnlockableItem::OwnSkin() const {
    for (const auto& component : gameObject().components()) {
        auto* skin = dynamic_cast<ISkinnableItem*>(component.get());
        if (skin != nullptr && skin->GetSkinnableItemType() == type) return skin;
    }
    return nullptr;
}

void UnlockableItem::UnlockDefaultSkinAndApplySkin() {
    if (ISkinnableItem* skin = OwnSkin()) skin->UnlockDefaultSkin(true);
}

void UnlockableItem::UnlockDefaultSkinWithoutApplying() {
    if (ISkinnableItem* skin = OwnSkin()) skin->UnlockDefaultSkin(false);
}

void UnlockableItem::UnlockItemAndDefaultSkin() {
    UnlockItem();
    UnlockDefaultSkinAndApplySkin();
}

void UnlockableItem::RecordSingleTypeShopItem() {
    const ShopDatabaseScriptableObject* shop = Shop();
    GameDataVersion5* data = DataManager::GameData();
    if (shop == nullptr || data == nullptr) return;
    for (const ShopItemScriptableObject* item : shop->itemsData) {
        // An item that lists two types is skipped even when one of them matches: recording it
        // would make IsUnlocked true for the other type as well.
        if (item == nullptr || item->unlockedItemTypes.size() != 1 || item->unlockedItemTypes[0] != type)
            continue;
        data->AddUnlockedShopItem(item->id);
        return;
    }
}

void UnlockableItem::UnlockItem() {
    if (doesItUnlockAchievementWhenItemUnlock) IAchievements::Unlock(unlockAchievement);
    // Every table object exists in every city until the city-scoped objects arrive.
    gameObject().SetActive(true);
    // The listeners run last, so they find the object active and the shop item recorded.
    RecordSingleTypeShopItem();
    for (const std::function<void()>& listener : OnUnlock) {
        if (listener) listener();
    }
}

}  // namespace game
