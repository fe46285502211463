/*
 * Ties a table object's images to the skin saved for its item type. Initialize finds the saved id,
 * resolves it through the shop catalogue and paints the result; EquipAndApplySkin paints a given
 * skin and then saves it. Both go through currentSkinScriptableObject, which ApplySkin sets and
 * which saving and unlocking read.
 */
#include "game/preparation/items/SkinnableItem.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/platform/Text.h"
#include "engine/ui/Image.h"
#include "game/day/GameManager.h"
#include "game/day/ShopUnlocks.h"
#include "game/foundation/catalogue/ShopDatabaseScriptableObject.h"
#include "game/foundation/catalogue/ShopSkinScriptableObject.h"
#include "game/foundation/catalogue/SkinScriptableObject.h"
#include "game/foundation/save/DataManager.h"
#include "game/preparation/items/TableSprites.h"

namespace game {

namespace {

const ShopDatabaseScriptableObject* Shop() {
    GameManager* game = GameManager::Instance();
    return game != nullptr ? game->Settings().databases().shopDatabase : nullptr;
}

}  // namespace

const SkinScriptableObject* SkinnableItem::GetPreviouslyEquippedSkin() const {
    const GameDataVersion5* data = DataManager::GameData();
    const ShopDatabaseScriptableObject* shop = Shop();
    if (data == nullptr || shop == nullptr) return nullptr;
    // The first record of this item type decides. If its id is not in the shop's decor, the answer
    // is null and later records are not tried.
    for (const EquippedSkin& equipped : data->equippedSkins) {
        if (equipped.itemType != itemType) continue;
        for (const ShopSkinScriptableObject* entry : shop->decorData) {
            if (entry != nullptr && entry->skinData != nullptr &&
                entry->skinData->id == equipped.skinScriptableObjectId)
                return entry->skinData;
        }
        return nullptr;
    }
    return nullptr;
}

void SkinnableItem::Initialize() {
    // With nothing saved, the images keep their authored look and the current skin stays the
    // authored default.
    if (const SkinScriptableObject* skin = GetPreviouslyEquippedSkin()) ApplySkin(*skin);
}

void SkinnableItem::ApplySkin(const SkinScriptableObject& skin) {
    // Only the address is kept, so the skin must outlive its use here; catalogue records fit, a
    // temporary does not.
    currentSkinScriptableObject = &skin;
    const std::string& name = gameObject().name();
    if (skin.sprites.size() < imagesToApplySkin.size()) {
        engine::Log::Warning(
            engine::Format("[SkinnableItem] Skin {0} has {1} sprites for {2} image slots of {3}; "
                           "the others keep their look",
                           skin.key, skin.sprites.size(), imagesToApplySkin.size(), name));
    }
    for (size_t i = 0; i < imagesToApplySkin.size(); ++i) {
        engine::Image* image = imagesToApplySkin[i];
        // An empty slot still uses up its index, so sprite i belongs to slot i whatever gaps the
        // list has.
        if (image == nullptr) {
            engine::Log::Info(engine::Format(
                "{0}: imagesToApplySkin is null at index: {1}, this might be intentional", name, i));
            continue;
        }
        // With 2 sprites for 3 slots, slots 0 and 1 are painted and slot 2 keeps its look.
        if (i >= skin.sprites.size()) continue;
        if (const engine::Sprite* sprite = TableSprites::Get(skin.sprites[i])) image->SetSprite(sprite);
    }
}

void SkinnableItem::SetEquippedSkin() {
    GameDataVersion5* data = DataManager::GameData();
    if (data == nullptr || currentSkinScriptableObject == nullptr) return;
    // An existing record is overwritten in place and a new one is added only when there is none,
    // so saving does not create a second record for a type.
    for (EquippedSkin& equipped : data->equippedSkins) {
        if (equipped.itemType == itemType) {
            equipped.skinScriptableObjectId = currentSkinScriptableObject->id;
            return;
        }
    }
    data->equippedSkins.push_back({itemType, currentSkinScriptableObject->id});
}

void SkinnableItem::EquipAndApplySkin(const SkinScriptableObject& skin) {
    // ApplySkin must run first: it sets the current skin, whose id SetEquippedSkin saves. Swapped,
    // the previous skin's id would be saved.
    ApplySkin(skin);
    SetEquippedSkin();
}

const ShopSkinScriptableObject* SkinnableItem::DefaultSkinEntry() const {
    const ShopDatabaseScriptableObject* shop = Shop();
    if (shop == nullptr) return nullptr;
    for (const ShopSkinScriptableObject* entry : shop->decorData) {
        // Matches by address against the skin held now, which is the authored default only until
        // ApplySkin replaces it.
        if (entry != nullptr && entry->skinData == currentSkinScriptableObject) return entry;
    }
    return nullptr;
}

void SkinnableItem::UnlockDefaultSkin(bool apply) {
    // Stopping here also keeps the search from pairing a null skin with a shop entry that has no
    // skin data.
    if (currentSkinScriptableObject == nullptr) {
        engine::Log::Warning("[SkinnableItem] Default skin is not set");
        return;
    }
    const ShopSkinScriptableObject* entry = DefaultSkinEntry();
    if (entry == nullptr) return;
    ShopUnlocks::Run([entry, apply](ShopUnlockContext& context) {
        if (apply) {
            entry->Unlock(context);
        } else {
            entry->UnlockWithoutApplying(context);
        }
    });
}

void SkinnableItem::UnlockAndApplySkin() {
    UnlockDefaultSkin(true);
}

void SkinnableItem::UnlockSkin() {
    UnlockDefaultSkin(false);
}

}  // namespace game
