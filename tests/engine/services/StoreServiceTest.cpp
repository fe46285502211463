// The store backends: what each says of a product and of a purchase, always on a later frame, and the
// store configuration file with its problems named.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/store/DesktopStore.h"
#include "engine/services/store/SandboxStore.h"
#include "engine/services/store/StoreConfiguration.h"
#include "support/HeadlessWorld.h"

namespace engine {
namespace {

// Collects a store's answers by kind, so a test can check both what arrived and what did not.
struct Heard {
    std::vector<StoreProduct> products;
    std::vector<StoreOrder> confirmed;
    std::vector<StoreOrder> failed;
};

// The listeners hold a reference to heard. It must outlive them, or they must be removed before it
// goes.
void Listen(StoreService& store, Heard& heard) {
    store.onProductFetched().AddListener([&heard](const StoreProduct& p) { heard.products.push_back(p); });
    store.onPurchaseConfirmed().AddListener([&heard](const StoreOrder& o) { heard.confirmed.push_back(o); });
    store.onPurchaseFailed().AddListener([&heard](const StoreOrder& o) { heard.failed.push_back(o); });
}

TEST(StoreServiceTest, EachBackendAnswersForItsProductsOnALaterFrame) {
    HeadlessWorld headless;
    DesktopStore desktop;
    // A product is given as id, price and what it sells.
    SandboxStore sandbox({{"cash_1000", "$0.99", "cash"}});
    struct Case {
        const char* what;
        // Not owned; the sandbox serves two of the rows.
        StoreService* store;
        const char* product;
        bool information;
        const char* price;
        bool confirmed;
    };
    const Case cases[] = {
        {"desktop: no store connected", &desktop, "cash_1000", false, "", false},
        {"sandbox: a configured product", &sandbox, "cash_1000", true, "$0.99", true},
        {"sandbox: an unknown product", &sandbox, "gems", false, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Heard heard;
        Listen(*c.store, heard);
        // Both requests are made before any frame runs, and a single step must answer both.
        c.store->FetchProducts({c.product});
        c.store->Purchase(c.product);
        EXPECT_TRUE(heard.products.empty() && heard.confirmed.empty() && heard.failed.empty())
            << "nothing is answered inside the call";
        headless.Step();
        // An unknown product is answered as well, with its id and no store information, so a
        // caller is not left waiting.
        ASSERT_EQ(heard.products.size(), 1u);
        EXPECT_EQ(heard.products[0].id, c.product);
        EXPECT_EQ(heard.products[0].hasStoreInformation, c.information);
        EXPECT_EQ(heard.products[0].localizedPriceString, c.price);
        // A purchase ends in exactly one of the two lists: "cash_1000" in the sandbox gives 1
        // confirmed and 0 failed, "gems" gives 0 and 1.
        EXPECT_EQ(heard.confirmed.size(), c.confirmed ? 1u : 0u);
        ASSERT_EQ(heard.failed.size(), c.confirmed ? 0u : 1u);
        if (!c.confirmed) {
            EXPECT_FALSE(heard.failed[0].failureReason.empty());
        }
        // The stores live on while heard ends with this pass. Without the removal, the "gems" row
        // would also call the listeners of the sandbox row before it, which refer to a destroyed
        // object.
        c.store->onProductFetched().RemoveAllListeners();
        c.store->onPurchaseConfirmed().RemoveAllListeners();
        c.store->onPurchaseFailed().RemoveAllListeners();
    }
}

TEST(StoreServiceTest, AStoreGoneBeforeItsAnswerSaysNothingAndTheDesktopOneIsTheDefault) {
    HeadlessWorld headless;
    EXPECT_STREQ(StoreService::Current().Name(), "desktop");
    Heard heard;
    {
        // The inner block ends the store's life after the purchase and before the frame that would
        // have answered it.
        SandboxStore sandbox({{"cash_1000", "$0.99", ""}});
        StoreService::Install(&sandbox);
        EXPECT_EQ(&StoreService::Current(), &sandbox);
        Listen(sandbox, heard);
        sandbox.Purchase("cash_1000");
        // Brings back the default store while the sandbox still exists, so Current() does not
        // refer to a destroyed one.
        StoreService::Install(nullptr);
    }
    // The pending answer comes due here and has to notice that its store is gone.
    headless.Step();
    EXPECT_TRUE(heard.confirmed.empty());
    EXPECT_STREQ(StoreService::Current().Name(), "desktop");
}

// A bad entry costs only itself: in the fourth row the entry without an id is dropped and "b" is
// kept, even without a price. In the fifth a numeric price and a bare 7 are both refused, which
// leaves 0.
TEST(StoreConfigurationTest, KeepsTheGoodProductsAndNamesWhatIsWrongWithTheOthers) {
    struct Case {
        const char* text;
        size_t kept;
        const char* problem;  // part of the one problem line; empty: none
    };
    const Case cases[] = {
        {R"({"products": [{"id": "a", "price": "$1", "sells": "cash"}]})", 1, ""},
        {"not json", 0, "store.json: not a JSON object"},
        {R"({"products": {}})", 0, "'products' is not a list"},
        {R"({"products": [{"price": "$1"}, {"id": "b"}]})", 1, "products[0]: has no 'id'"},
        {R"({"products": [{"id": "a", "price": 1}, 7]})", 0, "products[0]: field 'price' is not a text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> problems;
        // Problems are added to the caller's list, and the given file name goes into the message,
        // as the "not json" row expects.
        const auto products = StoreConfiguration::Parse(c.text, "store.json", problems);
        EXPECT_EQ(products.size(), c.kept);
        if (std::string(c.problem).empty()) {
            EXPECT_TRUE(problems.empty());
        } else {
            // Guards the access to problems[0] below.
            ASSERT_FALSE(problems.empty());
            EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
        }
    }
    std::vector<std::string> problems;
    const auto products =
        StoreConfiguration::Parse(R"({"products": [{"id": "p1", "sells": "cash"}]})", "s", problems);
    // The lookup goes from what is sold to the product id; when nothing matches, the id is empty.
    EXPECT_EQ(StoreConfiguration::ProductIdFor(products, "cash"), "p1");
    EXPECT_EQ(StoreConfiguration::ProductIdFor(products, "gems"), "");
}

}  // namespace
}  // namespace engine
