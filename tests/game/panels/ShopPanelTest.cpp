// The shop panel: which cards and tabs it shows, in what order, and the reward overlay with its confetti.
#include "ShopFixture.h"
#include "engine/core/RectTransform.h"
#include "engine/localization/Localization.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/catalogue/ShopBundleScriptableObject.h"
#include "game/foundation/catalogue/ShopDatabaseScriptableObject.h"
#include "game/foundation/catalogue/ShopItemScriptableObject.h"
#include "game/panels/ShopCategoryTab.h"
#include "game/preparation/items/TableSprites.h"
#include "game/scene/ShopScreenBuilder.h"

namespace game::testing {
namespace {

class ShopPanelTest : public ShopFixture {
public:
    // The shown cards' entries in child order.
    std::vector<const ShopBaseScriptableObject*> Shown() {
        // Cards that a category leaves out stay under the parent switched off, so only children
        // whose own active flag is set count. Children without a ShopCardUI are passed over.
        std::vector<const ShopBaseScriptableObject*> out;
        engine::Object& parent = shop->itemShopUICardGenericParent->gameObject();
        for (int i = 0; i < parent.childCount(); ++i) {
            engine::Object* child = parent.GetChild(i);
            if (auto* card = child->GetComponent<ShopCardUI>(); card != nullptr && child->activeSelf())
                out.push_back(card->ShopItem());
        }
        return out;
    }
    // Read from the panel's present tabs on every call, so a list taken before a reopening does
    // not follow later changes.
    std::vector<DecorCategory> Tabs() {
        std::vector<DecorCategory> out;
        for (ShopCategoryTab* tab : shop->categoryTabs()) out.push_back(tab->Category());
        return out;
    }
    bool HasTab(DecorCategory category) {
        const auto tabs = Tabs();
        return std::find(tabs.begin(), tabs.end(), category) != tabs.end();
    }
    const ShopItemScriptableObject& Item(const std::string& key) {
        for (const ShopItemScriptableObject* item : app_->catalogue().shopDatabase.itemsData)
            if (item->key == key) return *item;
        throw std::runtime_error("no item " + key);
    }
    // Particles are told apart by the prefab they came from, so any other image under the same
    // parent does not raise the count.
    size_t LiveConfetti() {
        size_t n = 0;
        for (engine::Image* image :
             shop->confettiParticleParent->gameObject().GetComponentsInChildren<engine::Image>())
            n += image->gameObject().sourcePrefab() == &ShopScreenBuilder::ConfettiPrefab() ? 1 : 0;
        return n;
    }
};

TEST_F(ShopPanelTest, OwnedFromTheStartComeFirstThenBoughtThenLockedByPrice) {
    // The purchase goes into the save data before the shop opens, so the kettle is already owned
    // when its cards are put in order.
    Own("kettle_evil_eye");
    OpenShop();
    shop->OpenCategory(DecorCategory::Kettle);
    const auto shown = Shown();
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown[0]->key, "kettle_silver");
    EXPECT_EQ(shown[1]->key, "kettle_evil_eye");
    // The first two cards are the owned ones and take no part in the price order. With six cards,
    // starting at 3 compares the pairs 2-3, 3-4 and 4-5.
    for (size_t i = 3; i < shown.size(); ++i)
        EXPECT_LE(shown[i - 1]->price, shown[i]->price) << shown[i]->key;
    // As the locked cards rise in price, the first of them also has the lowest price.
    EXPECT_EQ(shown[2]->price, 150.0f);
    EXPECT_FALSE(shop->emptyMessageText->gameObject().activeSelf());
    EXPECT_TRUE(shop->categoryTabs()[0]->Toggle() != nullptr);
    // Opening a category from code must move the toggles too: the kettle tab is on and each other
    // tab is off.
    for (ShopCategoryTab* tab : shop->categoryTabs())
        EXPECT_EQ(tab->Toggle()->isOn(), tab->Category() == DecorCategory::Kettle);
}

TEST_F(ShopPanelTest, TabsAreTheUsableCategoriesInOrderAndChangeOnlyAtAnOpening) {
    OpenShop();
    const auto tabs = Tabs();
    ASSERT_FALSE(tabs.empty());
    // Sorted with no equal neighbours means strictly rising enum order, so no category can have
    // two tabs.
    EXPECT_TRUE(std::is_sorted(tabs.begin(), tabs.end()));
    EXPECT_EQ(std::adjacent_find(tabs.begin(), tabs.end()), tabs.end());
    EXPECT_EQ(shop->currentCategory(), tabs.front());
    // The milk pan's skins need the milk pan, which a new game does not own.
    EXPECT_FALSE(HasTab(DecorCategory::MilkPan));
    // A category without a tab can still be opened from code. It shows no cards and the empty
    // message instead of failing.
    shop->OpenCategory(DecorCategory::MilkPan);
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(shop->emptyMessageText->gameObject().activeSelf());

    // Ownership is written straight into the save data, with no purchase, while the panel is still
    // open. That separates the change in the data from the moment the tabs are rebuilt.
    Data().unlockedShopItems.push_back(Item("milk_pan").id);
    shop->OpenCategory(shop->currentCategory());  // a card's refresh after a purchase
    EXPECT_FALSE(HasTab(DecorCategory::MilkPan));
    shop->Close();
    // Sixty frames let the closing finish, so the next OpenShop counts as a new opening.
    Seconds(1);
    OpenShop();
    EXPECT_TRUE(HasTab(DecorCategory::MilkPan));
    shop->OpenCategory(DecorCategory::MilkPan);
    EXPECT_EQ(Shown().size(), 5u);
}

TEST_F(ShopPanelTest, CardsAreMadeOnceForEverySkinWithACategory) {
    // The expected number comes from the catalogue itself, so adding a skin does not break the
    // test. Skins in category None get no card.
    size_t withCategory = 0;
    for (const ShopSkinScriptableObject* skin : app_->catalogue().shopDatabase.decorData)
        withCategory += skin->category != DecorCategory::None ? 1 : 0;
    // If cards were made at each opening, three rounds would leave three times the expected
    // number.
    for (int opening = 0; opening < 3; ++opening) {
        OpenShop();
        shop->Close();
        Seconds(1);
    }
    EXPECT_EQ(shop->decorCards().size(), withCategory);
    // Passing true takes in inactive objects as well, so a card that exists but is missing from
    // the panel's own list would still show up here.
    EXPECT_EQ(engine::Object::FindObjectsOfType<ShopCardUI>(true).size(), withCategory);
    shop->OpenCategory(DecorCategory::None);
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(shop->emptyMessageText->gameObject().activeSelf());
}

TEST_F(ShopPanelTest, TabLabelsFollowTheLanguageAndCardNamesStay) {
    engine::Localization& localization = engine::Localization::Instance();
    // The localization instance outlives this test, so the starting language is remembered and put
    // back at the end.
    const std::string before = localization.CurrentLanguage();
    OpenShop();
    ShopCardUI* card = Card("kettle_gold");
    const std::string name = card->gameObject().name();
    ShopCategoryTab* tab = shop->categoryTabs().front();
    const std::string term = std::string("ShopCategories/") + EnumMemberName(tab->Category());
    for (const std::string& language : localization.EnabledLanguages()) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(localization.SetCurrentLanguage(language));
        // No frame runs between the language change and this check: the label must follow at once.
        EXPECT_EQ(tab->Label()->text(), localization.Translate(term));
        EXPECT_EQ(card->gameObject().name(), name);
    }
    localization.SetCurrentLanguage(before);
}

TEST_F(ShopPanelTest, TheOverlayPopsOneSlotPerVisibleEntryUpToItsSlots) {
    const int slots = shop->overlayContent->gameObject().childCount();
    // The first case includes four entries, so the overlay must have room for them all even if
    // none were hidden.
    ASSERT_GE(slots, 4);
    const char* items[] = {"milk_jar", "milk_pan", "gas_stove", "zimbrel_with_handle",
                           "cardamom", "cinnamon"};
    struct Case {
        const char* what;
        std::vector<bool> visible;  // one per included item, in order
        int popped;
    };
    // Two entries more than there are slots. The item keys repeat through the modulo: with 8 slots
    // there are 10 entries, and entries 6 to 9 use the first four keys again.
    const std::vector<bool> many(static_cast<size_t>(slots) + 2, true);
    const Case cases[] = {{"three visible and one hidden", {true, false, true, true}, 3},
                          {"more visible entries than slots", many, slots}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShopBundleScriptableObject bundle;
        for (size_t i = 0; i < c.visible.size(); ++i)
            bundle.includedItems.push_back({c.visible[i], &Item(items[i % std::size(items)])});
        shop->OpenRewardOverlay(bundle);
        // The wait grows with the number of slots, so the last pop is over even when all are used.
        // Four slots give 1.65 s, which is 99 frames.
        Seconds(0.25f + 0.3f * static_cast<float>(slots) + 0.2f);
        // Hidden entries must leave no gap. For true, false, true, true the slots 0, 1 and 2 hold
        // items 0, 2 and 3.
        std::vector<const ShopBaseScriptableObject*> shown;
        for (const BundleItem& item : bundle.includedItems)
            if (item.isVisible) shown.push_back(item.includedItem);
        engine::Object& content = shop->overlayContent->gameObject();
        int active = 0;
        for (int i = 0; i < content.childCount(); ++i) {
            engine::Object& slot = *content.GetChild(i);
            // The slot's child index also picks the expected entry, so the filled slots have to be
            // the leading ones.
            if (!slot.activeSelf()) continue;
            ++active;
            EXPECT_FLOAT_EQ(slot.transform().localScale().x, 1.0f);
            EXPECT_EQ(slot.GetComponentInChildren<engine::Image>(true)->sprite(),
                      TableSprites::Get(shown[static_cast<size_t>(i)]->thumbnailSprites[0]));
        }
        EXPECT_EQ(active, c.popped);
        shop->CloseRewardOverlay();
        Seconds(0.5f);
        EXPECT_FLOAT_EQ(shop->overlayCanvasGroup->alpha(), 0.0f);
    }
}

TEST_F(ShopPanelTest, ANewOverlayTakesBackTheLastOnesConfettiWithItsTweens) {
    const ShopSkinScriptableObject& skin = Skin("kettle_gold");
    shop->OpenRewardOverlay(skin);
    Seconds(0.3f);  // the fade, then the pop has begun
    ASSERT_EQ(LiveConfetti(), static_cast<size_t>(shop->confettiParticleAmount));
    // The particles are noted while they fly, because after the next opening they no longer count
    // as live and could not be found again.
    std::vector<engine::Object*> particles;
    for (engine::Image* image :
         shop->confettiParticleParent->gameObject().GetComponentsInChildren<engine::Image>())
        particles.push_back(&image->gameObject());
    shop->OpenRewardOverlay(skin);
    // Checked before any frame runs: opening the overlay must itself take the old particles back,
    // not leave them to finish their flight.
    EXPECT_EQ(LiveConfetti(), 0u);
    for (engine::Object* particle : particles) EXPECT_EQ(engine::Tweens::Count(particle), 0);
    Seconds(0.3f);
    EXPECT_EQ(LiveConfetti(), static_cast<size_t>(shop->confettiParticleAmount));
    Seconds(1.5f);
    EXPECT_EQ(LiveConfetti(), 0u) << "every particle goes back when its flight ends";
}

}  // namespace
}  // namespace game::testing
