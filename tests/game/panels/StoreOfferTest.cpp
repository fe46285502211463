// The store-offer card against both stores: the price it shows, a confirmed purchase (its reward saved at
// once) and a failed one (a shake that never drifts the card).
#include "ShopFixture.h"
#include "engine/core/RectTransform.h"
#include "engine/services/store/SandboxStore.h"
#include "game/panels/IAPShopCardUI.h"

namespace game::testing {
namespace {

// The sandbox sells this id and the offer card is configured with it; the two must match for a
// price to arrive.
constexpr const char* kProduct = "zimbrel_vrel.cash_1000";

class StoreOfferTest : public ShopFixture {
public:
    // Uses at, so a scene built without offers throws instead of reading past the end.
    IAPShopCardUI& Offer() { return *scene.shop.offers.at(0); }
    void Buy() {
        Offer().purchaseButton->onClick().Invoke();
        headless->Step(2);
    }
};

class SandboxOfferTest : public StoreOfferTest {
public:
    void SetUp() override {
        // The fixture installs the store before it builds the scene, so the pointer must be set
        // before the base SetUp runs.
        store = &sandbox;
        StoreOfferTest::SetUp();
    }
    // A member, so it outlives the scene: TearDown destroys the world and uninstalls the store
    // before the fixture's members go.
    engine::SandboxStore sandbox{{{kProduct, "$0.99", "cash"}}};
};

TEST_F(StoreOfferTest, WithoutAStoreTheOfferShowsNoPriceAndAPurchaseFails) {
    headless->Step(2);
    EXPECT_EQ(Offer().productId, kProduct);
    EXPECT_EQ(Offer().priceText->text(), "--");
    EXPECT_FALSE(Offer().currentProduct.has_value());
    Data().cash = 10;
    Buy();
    // The product never arrived: the log names the configured one.
    EXPECT_TRUE(headless->log().Contains(engine::LogLevel::Info,
                                         std::string("Failed IAP id:") + kProduct + " Purchase"));
    EXPECT_FLOAT_EQ(Data().cash, 10);
    EXPECT_TRUE(Playing(SoundType::Reject));
}

TEST_F(StoreOfferTest, ASecondShakeDuringTheFirstLeavesTheCardWhereItWas) {
    IAPShopCardUI& offer = Offer();
    // Taken before any shake. A second shake that used the displaced position as its resting place
    // would leave the card off this point.
    const engine::Vector2 rest = offer.transform().anchoredPosition();
    engine::StoreOrder failed{{kProduct, false, {}}, "no"};
    offer.FailedPurchase(failed);
    headless->Step(4);
    // Proves that the second failure really arrives in mid-shake; otherwise the final check would
    // show nothing.
    ASSERT_NE(offer.transform().anchoredPosition(), rest);
    offer.FailedPurchase(failed);
    Seconds(0.5f);
    EXPECT_EQ(offer.transform().anchoredPosition(), rest);
}

TEST_F(SandboxOfferTest, TheSandboxQuotesItsPriceAndItsRewardIsSavedAtOnce) {
    headless->Step(2);
    EXPECT_EQ(Offer().priceText->text(), "$0.99");
    EXPECT_TRUE(headless->log().Contains(
        engine::LogLevel::Info,
        std::string("ProductFetched id:") + kProduct + " Successfully, Price: $0.99"));
    Data().cash = 5;
    // With the earlier file gone, a save found after the purchase can only have been written since
    // this line.
    DeleteSave();
    Buy();
    EXPECT_TRUE(headless->log().Contains(engine::LogLevel::Info,
                                         std::string("Success IAP id:") + kProduct + " Purchase"));
    // The 5 set above plus the reward of 1000.
    EXPECT_FLOAT_EQ(Data().cash, 1005);
    EXPECT_TRUE(Playing(SoundType::PurchaseSuccess));
    std::unique_ptr<GameDataVersion5> saved = Saved();
    ASSERT_NE(saved, nullptr) << "a reward paid for with real money is written at once";
    EXPECT_FLOAT_EQ(saved->cash, 1005);
}

}  // namespace
}  // namespace game::testing
