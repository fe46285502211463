// The shop's decor cards: a tap buys, equips or refuses; the looks follow; the flip-book keeps its beat.
#include "ShopFixture.h"
#include "engine/core/Prefab.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/UtcClock.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/preparation/items/TableSprites.h"
#include "game/scene/ShopScreenBuilder.h"

namespace game::testing {
namespace {

class ShopCardTest : public ShopFixture {};

// One tap on a storage shelf card: the state before it, then everything the tap may change.
struct TapCase {
    const char* what;
    const char* skin;
    bool owned;        // before the tap
    float cash;        // before the tap
    bool nowOwned;     // after
    float cashLeft;    // after
    const char* worn;  // the shelf's skin after
    bool saved;        // the tap wrote the save file
    bool refused;      // the card shook
    SoundType sound;   // the sound the tap played
};

TEST_F(ShopCardTest, ATapBuysEquipsOrRefuses) {
    // The red shelf costs 150, so the first two rows sit on either side of the limit: 150 buys and
    // leaves 0, 149.5 buys nothing. The third row has no cash at all, which shows that equipping
    // an owned skin is free.
    const TapCase cases[] = {
        {"cash equal to the price buys, equips and saves", "storage_shelf_red", false, 150, true, 0,
         "storage_shelf_red", true, false, SoundType::PurchaseSuccess},
        {"a price above the cash is refused", "storage_shelf_red", false, 149.5f, false, 149.5f,
         "storage_shelf_silver", false, true, SoundType::Reject},
        {"an owned skin is equipped without a save", "storage_shelf_red", true, 0, true, 0,
         "storage_shelf_red", false, false, SoundType::Button},
        {"the skin worn now is refused", "storage_shelf_silver", true, 500, true, 500, "storage_shelf_silver",
         false, true, SoundType::Reject},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh fixture, so purchases and saves can't leak into the next. Tearing
        // down first keeps the calls paired, because the framework has already set up once and
        // will tear down once more at the end.
        TearDown();
        SetUp();
        // A skin may be owned from the start, so it is only added when missing.
        if (c.owned && !Owns(c.skin)) Own(c.skin);
        Data().cash = c.cash;
        OpenShop();
        shop->OpenCategory(DecorCategory::Table);
        ShopCardUI* card = Card(c.skin);
        ASSERT_NE(card, nullptr);
        const engine::Vector2 rest = card->transform().anchoredPosition();
        // Removes any file written while opening the shop and notes the save count, so a file or a
        // higher count found later can only come from the tap.
        DeleteSave();
        const size_t saves = Saves();
        Tap(*card);
        // Checked before time moves on, while the sound is still playing.
        EXPECT_TRUE(Playing(c.sound)) << EnumMemberName(c.sound);
        Seconds(0.1f);
        // At 0.1 s a refused card is in the middle of its shake and away from its resting place;
        // any other card must not have moved.
        EXPECT_EQ(card->transform().anchoredPosition() != rest, c.refused);
        Seconds(0.5f);
        if (c.refused) {
            EXPECT_EQ(card->transform().anchoredPosition(), rest) << "the shake ends where it began";
        }
        EXPECT_EQ(Owns(c.skin), c.nowOwned);
        EXPECT_FLOAT_EQ(Data().cash, c.cashLeft);
        ASSERT_NE(Worn(ItemType::StorageShelf), nullptr);
        EXPECT_EQ(Worn(ItemType::StorageShelf), Skin(c.worn).skinData);
        // A purchase also equips the skin, yet the count may rise by only one: both changes go
        // into a single write.
        EXPECT_EQ(Saves() - saves, c.saved ? 1u : 0u);
        std::unique_ptr<GameDataVersion5> saved = Saved();
        ASSERT_EQ(saved != nullptr, c.saved);
        if (saved) {
            // The unlock, the equipment and the cash reach the disk together.
            EXPECT_FLOAT_EQ(saved->cash, c.cashLeft);
            EXPECT_NE(
                std::find(saved->unlockedShopItems.begin(), saved->unlockedShopItems.end(), Skin(c.skin).id),
                saved->unlockedShopItems.end());
            bool equipped = false;
            // The list holds skins for other items too, so the flag gathers over all entries and
            // needs one that matches both the item type and the skin.
            for (const EquippedSkin& e : saved->equippedSkins)
                equipped |= e.itemType == ItemType::StorageShelf &&
                            e.skinScriptableObjectId == Skin(c.skin).skinData->id;
            EXPECT_TRUE(equipped);
        }
    }
}

TEST_F(ShopCardTest, AClaimedShopDiscountLowersThePriceShownAndCharged) {
    // 20 % off a 150 shelf: 120 is enough, and the card says so.
    GameManager::Instance()->SetTemporaryModifier(
        TemporaryModifierType::ShopDiscount, 0.2f,
        engine::UtcClock::NowTicks() + 3600 * engine::UtcClock::kTicksPerSecond);
    // Exactly the reduced price, 150 x (1 - 0.2) = 120. If the full price were charged the tap
    // would be refused, and if less were charged some cash would remain. The discount runs for an
    // hour, so it is still in force at the tap.
    Data().cash = 120;
    OpenShop();
    shop->OpenCategory(DecorCategory::Table);
    ShopCardUI* card = Card("storage_shelf_red");
    ASSERT_NE(card, nullptr);
    // Looks for the number alone, so a currency sign or sprite around it doesn't matter.
    EXPECT_NE(card->priceText->text().find("120"), std::string::npos) << card->priceText->text();
    Tap(*card);
    Seconds(0.5f);
    EXPECT_TRUE(Owns("storage_shelf_red"));
    EXPECT_FLOAT_EQ(Data().cash, 0);
}

TEST_F(ShopCardTest, BuyingShowsZeroCashAndPopsTheSkinInTheOverlay) {
    Data().cash = 150;
    OpenShop();
    shop->OpenCategory(DecorCategory::Table);
    Tap(*Card("storage_shelf_red"));
    // Leaves time for the cash display to reach its final value and for the overlay to fade in
    // fully.
    Seconds(2.0f);
    EXPECT_EQ(scene.hud.cashText->text(), "0");
    engine::Object& slot = *shop->overlayContent->gameObject().GetChild(0);
    EXPECT_TRUE(slot.activeSelf());
    EXPECT_EQ(slot.GetComponentInChildren<engine::Image>(true)->sprite(),
              TableSprites::Get(Skin("storage_shelf_red").thumbnailSprites[0]));
    EXPECT_FLOAT_EQ(shop->overlayCanvasGroup->alpha(), 1.0f);
    // This skin has one picture to show, so the second slot stays hidden.
    EXPECT_FALSE(shop->overlayContent->gameObject().GetChild(1)->activeSelf());
}

// The silver shelf is the one worn at the start. Equipping the red one has to refresh both cards,
// not just the one tapped.
TEST_F(ShopCardTest, EquipTurnsThisCardEquippedAndTheOldOneOwnedAtTheEndOfTheTap) {
    Own("storage_shelf_red");
    OpenShop();
    shop->OpenCategory(DecorCategory::Table);
    ShopCardUI* red = Card("storage_shelf_red");
    ShopCardUI* silver = Card("storage_shelf_silver");
    ASSERT_TRUE(silver->equippedCheckmarkRoot->activeSelf());
    ASSERT_FALSE(red->equippedCheckmarkRoot->activeSelf());
    Tap(*red);
    Seconds(0.1f);
    EXPECT_FALSE(red->equippedCheckmarkRoot->activeSelf()) << "the looks change when the tap animation ends";
    // Brings the time since the tap to 0.25 s, past the end of the tap animation; the check at 0.1
    // s fell inside it.
    Seconds(0.15f);
    EXPECT_TRUE(red->equippedCheckmarkRoot->activeSelf());
    EXPECT_TRUE(red->statusBadgeRoot->activeSelf());
    // Owned but not worn means a bare card: no checkmark, no badge, no padlock and no price.
    for (engine::Object* part : {silver->equippedCheckmarkRoot, silver->statusBadgeRoot, silver->lockIconRoot,
                                 silver->priceBadgeRoot})
        EXPECT_FALSE(part->activeSelf()) << part->name();
    EXPECT_EQ(silver->cardBackImage->color(), silver->ownedColors.cardBack);
    EXPECT_EQ(red->cardBackImage->color(), red->equippedColors.cardBack);
}

TEST_F(ShopCardTest, ARealCurrencySkinShowsADollarPriceAndUnlocksWithoutTouchingTheCash) {
    // Works on a copy, so the changes below don't reach the shared catalogue entry. The new id
    // keeps it apart from skins that are already unlocked.
    ShopSkinScriptableObject entry = Skin("kettle_gold");
    entry.id = static_cast<ShopItemID>(99001);
    entry.purchaseCurrency = PurchaseCurrency::RealCurrency;
    entry.price = 5;
    // Less than the price of 5, so a purchase that looked at the game's cash would be refused.
    Data().cash = 3;
    // The changed entry isn't in the shop's catalogue, so the test makes and binds a card of its
    // own, and destroys it at the end.
    engine::Object* object = engine::Instantiate(ShopScreenBuilder::CardPrefab(), &scene.canvas->gameObject(),
                                                 engine::Vector3::zero(), 0);
    auto* card = object->GetComponent<ShopCardUI>();
    card->Bind(entry);
    EXPECT_EQ(card->priceText->text(), "$5");
    Tap(*card);
    Seconds(0.3f);
    EXPECT_TRUE(entry.IsUnlocked(Data().unlockedShopItems));
    EXPECT_FLOAT_EQ(Data().cash, 3);
    EXPECT_TRUE(headless->log().Contains(engine::LogLevel::Info, "Purchasing with real currency 5"));
    engine::Object::Destroy(object);
}

TEST_F(ShopCardTest, TheFlipBookShowsEachThumbnailForItsTimeAndASingleOneStill) {
    struct Case {
        std::vector<SpriteId> thumbnails;
        // The thumbnail shown at 0.1, 0.3, 0.5 and 0.7 s.
        std::vector<int> shown;
    };
    const std::vector<SpriteId> three = {"skins/kettle_gold_skin_0", "skins/kettle_silver_skin_0",
                                         "skins/kettle_flower_skin_0"};
    // The samples are 0.2 s apart and the picture moves on by one at each, so the fourth sample
    // shows the wrap back to the first. A single picture stays put.
    const Case cases[] = {{{three[0]}, {0, 0, 0, 0}}, {three, {0, 1, 2, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.thumbnails.size());
        ShopSkinScriptableObject entry = Skin("kettle_gold");
        entry.thumbnailSprites = c.thumbnails;
        engine::Object* object = engine::Instantiate(ShopScreenBuilder::CardPrefab(),
                                                     &scene.canvas->gameObject(), engine::Vector3::zero(), 0);
        auto* card = object->GetComponent<ShopCardUI>();
        card->Bind(entry);
        // With one thumbnail there is nothing to turn, so no sequence may be running.
        EXPECT_EQ(card->animations().thumbnailSequence.IsActive(), c.thumbnails.size() > 1);
        float at = 0;
        for (size_t i = 0; i < c.shown.size(); ++i) {
            const float next = 0.1f + 0.2f * static_cast<float>(i);
            // Seconds() moves time on by an amount, so the time already passed is subtracted: the
            // steps are 0.1, 0.2, 0.2 and 0.2 s.
            Seconds(next - at);
            at = next;
            EXPECT_EQ(card->thumbnailImage->sprite(),
                      TableSprites::Get(c.thumbnails[static_cast<size_t>(c.shown[i])]))
                << "at " << at;
        }
        engine::Object::Destroy(object);
        // Runs a frame so that the destroyed card is gone before the next case makes its own.
        headless->Step();
    }
}

}  // namespace
}  // namespace game::testing
