// A scripted player plays Erbil's first day in the real scene with the mouse alone: for each customer it
// reads the order card (the drink's icon and the ingredients' icons), takes the drink's cup onto the table,
// fills a kettle at the samovar, drops in the ingredients from their jars, heats the kettle on the samovar
// until its gauge stands in the green zone, pours into the cup until the cup's gauge stands in its zone,
// washes the kettle and carries the cup up to the customer. The day ends with three stars, the cash the
// served drinks earned less the supplies, and the save written.
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "engine/platform/Files.h"
#include "game/foundation/catalogue/CustomerDatabaseScriptableObject.h"

namespace game {
namespace {

class FirstDayPlayerTest : public testing::PlayFixture {};

TEST_F(FirstDayPlayerTest, ServesEveryOrderOfErbilsFirstDayFromItsCardAndEndsWithThreeStars) {
    const float cashAtStart = DataManager::GameData()->cash;
    float expectedSales = 0;
    float expectedTips = 0;
    int served = 0;
    for (int frame = 0; frame < 400 * 60 && ui->currentScreenId != ScreenID::EndOfDay; ++frame) {
        if (CustomerController* customer = NextCustomer()) {
            // A perfect drink earns what the patience left at the drop allows (a VIP pays double for one
            // served early).
            const bool vip = customer->customerAppearance.characterPreset != nullptr &&
                             customer->customerAppearance.characterPreset->customerType == CustomerType::Vip;
            const float price = customer->currentPickedDrinkDrinkRecipe.GetPrice();
            const Served serve = Serve(*customer);
            ASSERT_EQ(serve.failure, "");
            ASSERT_TRUE(customer->isCustomerServed);
            const CustomerController::ServeOutcome outcome = CustomerController::RateServe(
                CustomerController::OrderQuality::Perfect, serve.patienceAtDrop);
            const float factor = outcome.tip && vip ? 2.0f : 1.0f;
            const float pay = price * outcome.fraction;
            expectedSales += pay * factor;
            if (outcome.tip) expectedTips += pay * game->Cash().tippingPercentage() * factor;
            ++served;
        } else {
            headless.Step();
        }
    }
    ASSERT_EQ(ui->currentScreenId, ScreenID::EndOfDay);
    EXPECT_EQ(game->Totals().customersLeft, 0) << "nobody walked out";
    EXPECT_EQ(game->Totals().customersServed, served);
    EXPECT_EQ(game->Totals().customersGenerated, served);
    EXPECT_GE(served, 3);
    EXPECT_EQ(game->GetStarCount(), 3);
    EXPECT_NEAR(game->Totals().sales, expectedSales, 1e-3f);
    EXPECT_NEAR(game->Totals().tips, expectedTips, 1e-3f);
    EXPECT_NEAR(DataManager::GameData()->cash,
                cashAtStart + expectedSales + expectedTips - game->Totals().supplyCost, 1e-3f);
    EXPECT_TRUE(engine::Files::Exists(DataManager::SaveFilePath()));
}

}  // namespace
}  // namespace game
