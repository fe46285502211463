// Table objects wearing the skin equipped for their item type, slot by slot.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>

#include "../TableFixture.h"
#include "engine/core/LogCapture.h"
#include "engine/ui/Sprite.h"
#include "game/day/UnlockableItem.h"
#include "game/foundation/catalogue/ShopItemScriptableObject.h"
#include "game/foundation/catalogue/ShopSkinScriptableObject.h"
#include "game/foundation/catalogue/SkinScriptableObject.h"
#include "game/preparation/items/SkinnableItem.h"
#include "game/preparation/items/TableSprites.h"

namespace game {
namespace {

using testing::TableFixture;

// Owns the sprites, skins and shop entries that the tests hold by raw pointer. A map and two
// deques are used because growing them at the end does not move the elements already there; with a
// vector, a later emplace_back could leave gold, silver or a pointer in shop.decorData dangling.
class SkinFixture : public TableFixture {
public:
    void SetUp() override {
        // Installed ahead of the base SetUp, so the lookup is already in place while the base does
        // its work. It makes a sprite for whatever id it is given, so in these tests a lookup does
        // not fail for an unknown name.
        TableSprites::SetLookup([this](std::string_view id) { return Sprite(std::string(id)); });
        TableFixture::SetUp();
        gold = Skin("gold", SkinID::KettleGoldSkin, {"gold_body", "gold_lid", "gold_handle"});
        silver = Skin("silver", SkinID::KettleSilverSkin, {"silver_body", "silver_lid", "silver_handle"});
        shortSkin = Skin("short", SkinID::KettleFlowerSkin, {"short_body"});
        for (const SkinScriptableObject* skin : {gold, silver, shortSkin}) {
            ShopSkinScriptableObject& entry = entries.emplace_back();
            entry.skinData = skin;
            // The size is read after the emplace, so the ids run 1001 for gold, 1002 for silver
            // and 1003 for shortSkin, and entries[1] is silver's entry.
            entry.id = static_cast<ShopItemID>(1000 + entries.size());
            shop.decorData.push_back(&entry);
        }
    }
    void TearDown() override {
        // The lookup captured this, so it is dropped before the fixture goes away; a call after
        // that would reach a destroyed object.
        TableSprites::SetLookup(nullptr);
        TableFixture::TearDown();
    }
    const engine::Sprite* Sprite(const std::string& id) {
        engine::Sprite& sprite = sprites[id];
        sprite.id = id;
        return &sprite;
    }
    const SkinScriptableObject* Skin(const char* key, SkinID id, std::vector<std::string> ids) {
        SkinScriptableObject& skin = skins.emplace_back();
        skin.key = key;
        skin.id = id;
        skin.appliesToItemType = {ItemType::Kettle};
        skin.sprites = std::move(ids);
        return &skin;
    }
    // A kettle with three image slots in its authored look; the middle one may be left empty.
    SkinnableItem* Kettle(bool emptyMiddle = false, engine::Object* parent = nullptr) {
        engine::Object* object = engine::Object::Create("Kettle", parent ? parent : canvas);
        auto* skin = object->AddComponent<SkinnableItem>();
        skin->itemType = ItemType::Kettle;
        // Silver is recorded as the current skin while the images show authored_0 to authored_2,
        // so a test can tell a default that is merely named from one that was put on.
        skin->currentSkinScriptableObject = silver;
        for (int i = 0; i < 3; ++i) {
            engine::Image* image = Box("Part", object, {0, 0}, {10, 10}, false);
            image->SetSprite(Sprite("authored_" + std::to_string(i)));
            // The image is created even for the empty slot and just its list entry is null, so the
            // list keeps three places and index 2 still lines up with the third sprite.
            skin->imagesToApplySkin.push_back(emptyMiddle && i == 1 ? nullptr : image);
        }
        return skin;
    }
    // Reads through the slot's pointer, so it must not be asked for index 1 of a kettle made with
    // emptyMiddle.
    std::string Shown(const SkinnableItem& item, size_t i) const {
        return item.imagesToApplySkin[i]->sprite()->id;
    }

    std::map<std::string, engine::Sprite> sprites;
    std::deque<SkinScriptableObject> skins;
    std::deque<ShopSkinScriptableObject> entries;
    const SkinScriptableObject* gold = nullptr;
    const SkinScriptableObject* silver = nullptr;
    const SkinScriptableObject* shortSkin = nullptr;
};

TEST_F(SkinFixture, EachSlotTakesItsSpriteAndAnEmptySlotIsSkippedWithALine) {
    SkinnableItem* kettle = Kettle(true);
    engine::LogCapture log;
    kettle->ApplySkin(*gold);
    EXPECT_EQ(Shown(*kettle, 0), "gold_body");
    // Slot 2 gets the third sprite, not the second: an empty slot uses up its index, and gold_lid
    // is shown nowhere.
    EXPECT_EQ(Shown(*kettle, 2), "gold_handle");
    EXPECT_EQ(kettle->currentSkinScriptableObject, gold);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                             "Kettle: imagesToApplySkin is null at index: 1, this might be intentional"));
}

TEST_F(SkinFixture, ASkinShortOfSpritesLeavesTheOtherSlotsAsTheyWereWithOneWarning) {
    SkinnableItem* kettle = Kettle();
    engine::LogCapture log;
    kettle->ApplySkin(*shortSkin);
    EXPECT_EQ(Shown(*kettle, 0), "short_body");
    EXPECT_EQ(Shown(*kettle, 1), "authored_1");
    EXPECT_EQ(Shown(*kettle, 2), "authored_2");
    // Slots 1 and 2 both lack a sprite, yet a single warning covers them. ASSERT ends the test on
    // a wrong count, because the next check indexes the list.
    ASSERT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u);
    EXPECT_NE(log.Texts(engine::LogLevel::Warning)[0].find("short"), std::string::npos) << "names the skin";
}

TEST_F(SkinFixture, TheSavedSkinOfTheTypeIsPutOnAndEquippingKeepsOneEntry) {
    SkinnableItem* kettle = Kettle();
    kettle->Initialize();
    EXPECT_EQ(Shown(*kettle, 0), "authored_0") << "a new game keeps the authored look";
    kettle->EquipAndApplySkin(*gold);
    kettle->EquipAndApplySkin(*shortSkin);
    auto& equipped = DataManager::GameData()->equippedSkins;
    ASSERT_EQ(equipped.size(), 1u);
    EXPECT_EQ(equipped[0].skinScriptableObjectId, SkinID::KettleFlowerSkin);
    // The save is edited directly through the reference, so the second kettle can get its gold
    // look only from what Initialize reads there.
    equipped[0].skinScriptableObjectId = SkinID::KettleGoldSkin;
    SkinnableItem* another = Kettle();
    another->Initialize();
    EXPECT_EQ(Shown(*another, 1), "gold_lid");
}

TEST_F(SkinFixture, AnEquippedIdNoShopEntryHasKeepsTheDefaultLook) {
    // The item type matches, but none of the three shop entries carries this skin id, so neither
    // the images nor the current skin may change.
    DataManager::GameData()->equippedSkins = {{ItemType::Kettle, SkinID::SamovarGold}};
    SkinnableItem* kettle = Kettle();
    kettle->Initialize();
    EXPECT_EQ(Shown(*kettle, 0), "authored_0");
    EXPECT_EQ(kettle->currentSkinScriptableObject, silver);
}

TEST_F(SkinFixture, AFreshlySpawnedItemWearsTheEquippedSkinAtOnce) {
    DataManager::GameData()->equippedSkins = {{ItemType::Kettle, SkinID::KettleGoldSkin}};
    engine::Prefab skinned{"SkinnedCup", [this](engine::Object& root) {
                               // The cup parts are built as Zimbrel while the child is a Kettle,
                               // and the save names just Kettle: the skin follows the
                               // SkinnableItem's own itemType, not the type of the cup around it.
                               CupParts(root, ItemType::Zimbrel, Container::Zimbrel);
                               Kettle(false, &root);
                           }};
    shelf->dragPrefab = &skinned;
    MouseDrag(kShelf, kSlotA);
    ASSERT_NE(OnlyCup(), nullptr);
    auto* worn = OnlyCup()->gameObject().GetComponentInChildren<SkinnableItem>();
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(Shown(*worn, 0), "gold_body");
}

TEST_F(SkinFixture, UnlockingAnObjectUnlocksItsDefaultSkinWithoutApplyingIt) {
    ShopItemScriptableObject kettleItem;
    kettleItem.id = ShopItemID::Zimbrel;
    // Ownership is recorded by shop item id, but this list decides what it opens: owning Zimbrel
    // here unlocks the Kettle type.
    kettleItem.unlockedItemTypes = {ItemType::Kettle};
    shop.itemsData = {&kettleItem};
    DataManager::GameData()->unlockedShopItems = {ShopItemID::Zimbrel};
    SkinnableItem* kettle = Kettle();
    auto* unlockable = kettle->gameObject().AddComponent<UnlockableItem>();
    unlockable->type = ItemType::Kettle;
    unlockable->Initialize();
    EXPECT_TRUE(kettle->gameObject().activeSelf());
    EXPECT_TRUE(entries[1].IsUnlocked(DataManager::GameData()->unlockedShopItems)) << "silver, the default";
    EXPECT_TRUE(DataManager::GameData()->equippedSkins.empty()) << "unlocked, not applied";

    // No item in the shop lists Samovar, so Initialize switches this object off.
    auto* locked = engine::Object::Create("Samovar", canvas)->AddComponent<UnlockableItem>();
    locked->type = ItemType::Samovar;
    locked->Initialize();
    EXPECT_FALSE(locked->gameObject().activeSelf());
}

}  // namespace
}  // namespace game
