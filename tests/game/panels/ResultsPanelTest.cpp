// The results panel's figures, timings, stars and button modes.
#include <gtest/gtest.h>

#include <string>

#include "PanelsFixture.h"
#include "game/foundation/save/DataManager.h"

namespace game {
namespace {

using engine::LogLevel;

// Adds the inline cash sprite that follows every total. The sign belongs to `amount`, and zero has
// a leading space in its place, as in " 0.00".
std::string Cash(const char* amount) {
    return std::string(amount) + " <sprite name=\"Cash\">";
}

// Adds a shortcut for ending a day with chosen figures, for tests that need the whole close of day
// and not just one animation.
class ResultsPanelTest : public testing::PanelsFixture {
protected:
    // A closed day with these totals: `satisfaction` over two customers.
    void CloseDay(float satisfaction, float sales = 0, float tips = 0, float supplyCost = 0) {
        RunDay();
        // The totals are set after the day has run and before it is ended, so these are the
        // figures the close works with. A satisfaction of 2 over two customers averages 1, and 0.2
        // averages 0.1.
        game->Totals().customersGenerated = 2;
        game->Totals().dailySatisfaction = satisfaction;
        game->Totals().sales = sales;
        game->Totals().tips = tips;
        game->Totals().supplyCost = supplyCost;
        game->EndDay();
        headless.Step();  // the close of day
        // Gives the change to the end-of-day screen time to finish, since the panel's results wait
        // for it.
        headless.Step(30);
    }
    std::string Term() { return panel->prepareForNextDayButtonText->term(); }
};

TEST_F(ResultsPanelTest, CountsTheTotalsUpLineByLine) {
    struct Case {
        float sales, tips, supply;
        const char* texts[4];
        float length;   // of the whole count-up
        float netFrom;  // when the net line starts
    } cases[] = {
        // A zero line still punches: 0.24 s up, 0.06 s back.
        {12.5f, 0, 3, {"+12.50", " 0.00", "-3.00", "+9.50"}, 1.50f, 1.02f},
        {1, 0.5f, 3.5f, {"+1.00", "+0.50", "-3.50", "-2.00"}, 1.56f, 1.08f},
        {1234.5f, 1, 0.25f, {"+1,234.50", "+1.00", "-0.25", "+1,235.25"}, 1.56f, 1.08f},
    };
    headless.Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts[3]);
        game->Totals().sales = c.sales;
        game->Totals().tips = c.tips;
        game->Totals().supplyCost = c.supply;
        engine::Sequence count = panel->AnimateUI();
        EXPECT_NEAR(count.Duration(), c.length, 1e-4f);
        EXPECT_EQ(panel->salesText->text(), Cash(" 0.00"));  // every count starts from 0
        // One long frame stops 0.01 s before the net line starts. By then the supplies figure has
        // to be final and the net line untouched; the next 0.02 s cross the start.
        headless.Step(1, c.netFrom - 0.01f);
        EXPECT_EQ(panel->suppliesCostText->text(), Cash(c.texts[2]));
        EXPECT_FLOAT_EQ(panel->netIncome->gameObject().transform().localScale().x, 1.0f);  // not started
        headless.Step(1, 0.02f);
        EXPECT_GT(panel->netIncome->gameObject().transform().localScale().x, 1.0f);  // punching
        // The three steps add up to the whole length plus 0.02 s, so the last line has finished:
        // 1.01 + 0.02 + 0.49 is 1.52 s for a count of 1.50 s.
        headless.Step(1, c.length - c.netFrom + 0.01f);
        const engine::Text* lines[] = {panel->salesText, panel->tipsText, panel->suppliesCostText,
                                       panel->netIncome};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(lines[i]->text(), Cash(c.texts[i]));
            EXPECT_FLOAT_EQ(lines[i]->gameObject().transform().localScale().x, 1.0f);
        }
    }
}

// Each earned star adds 0.4 s, so three take 1.2 s and two take 0.8 s. A failed day earns none but
// still animates the first star, for 1.55 s.
TEST_F(ResultsPanelTest, StarsPopInAndAFailedDaysStarFalls) {
    struct Case {
        float satisfaction;  // of two customers
        int stars;
        float length;
        float alphas[3];  // at the end
    } cases[] = {
        {2.0f, 3, 1.2f, {1, 1, 1}},
        {1.0f, 2, 0.8f, {1, 1, 0}},
        {0.2f, 0, 1.55f, {0, 0, 0}},
    };
    headless.Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        game->Totals().customersGenerated = 2;
        game->Totals().dailySatisfaction = c.satisfaction;
        // Stops the test if the satisfaction no longer gives this star count, since the lengths
        // and alphas below would then describe another case.
        ASSERT_EQ(game->GetStarCount(), c.stars);
        panel->Open();  // resets the stars; the screen is already showing after the first case
        engine::Sequence stars = panel->AnimateStars();
        EXPECT_NEAR(stars.Duration(), c.length, 1e-4f);
        headless.Step(1, c.length + 0.01f);
        for (int i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(panel->starCanvasGroups[i]->alpha(), c.alphas[i]) << i;
            const float scale = panel->starRectTransforms[i]->localScale().x;
            // Stars that popped in end at scale 1, and the rest stay at their starting scale of 2.
            // The max with 1 covers the failed day, when the first star is shown before it falls:
            // with 0 stars the scales are 1, 2, 2.
            EXPECT_FLOAT_EQ(scale, i < std::max(1, c.stars) ? 1.0f : 2.0f) << i;
        }
        const engine::RectTransform& first = *panel->starRectTransforms[0];
        // The fallen star ends 140 units lower and fully faded, but with its x position and
        // rotation back at zero.
        EXPECT_FLOAT_EQ(first.anchoredPosition().y, c.stars == 0 ? -140.0f : 0.0f);
        EXPECT_NEAR(first.anchoredPosition().x, 0.0f, 1e-3f);
        EXPECT_NEAR(first.localRotationZ(), 0.0f, 1e-3f);
    }
}

TEST_F(ResultsPanelTest, WithNoScreenChangeToWaitForTheResultsShowAtOnce) {
    CloseDay(2.0f, 5);
    ASSERT_EQ(ui->currentScreenId, ScreenID::EndOfDay);
    int dayEnded = 0;
    // The listener is added after the day has closed, so the notice from that close isn't counted
    // and the 1 below comes from the second Open alone.
    GameEvents::EndOfDayTriggered.AddListener([&dayEnded] { ++dayEnded; });
    panel->Open();  // the screen is already showing: its change is refused
    EXPECT_EQ(dayEnded, 1);
    headless.Step(1, 2.0f);
    EXPECT_EQ(panel->salesText->text(), Cash("+5.00"));
    EXPECT_FLOAT_EQ(panel->starCanvasGroups[2]->alpha(), 1.0f);
}

// The first fields set up the save and the day; `term` and `after` are the expected button label
// and city.
struct ButtonCase {
    const char* name;
    Location city;
    bool finished;
    // Opens Baghdad, the city after Erbil, so it only says "the next city" for cases that play in
    // Erbil.
    bool nextUnlocked;
    float satisfaction;
    const char* term;
    Location after;  // the current city after two taps
};

class ResultsButtonTest : public ResultsPanelTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ResultsButtonTest, RetriesUnlocksOnceOrPreparesTheNextDay) {
    const ButtonCase& c = GetParam();
    PlaceCity(c.city, 7);
    Data().unlockedLocations = {Location::Erbil};
    // Erbil is already in the list, so the played city is added only when it is another one, which
    // avoids a duplicate.
    if (c.city != Location::Erbil) Data().unlockedLocations.push_back(c.city);
    if (c.nextUnlocked) Data().unlockedLocations.push_back(Location::Baghdad);
    if (c.finished) Data().storyFinishedLocations = {c.city};
    // Here the listener is in place before the close, so it counts the notice that the close
    // itself sends.
    int dayEnded = 0;
    GameEvents::EndOfDayTriggered.AddListener([&dayEnded] { ++dayEnded; });
    CloseDay(c.satisfaction);
    EXPECT_EQ(Term(), c.term);
    // The 0.5 only separates the table's two satisfaction values, 0.2 and 2.0; it is not the
    // game's own limit for failing.
    EXPECT_EQ(dayEnded, c.satisfaction < 0.5f ? 0 : 1);

    // Counted between the close and the taps, so any growth is due to the button. A second tap
    // that acted would add two cities or move past Baghdad.
    const size_t citiesBefore = Data().unlockedLocations.size();
    panel->OnPrepareButtonTapped();
    panel->OnPrepareButtonTapped();  // a double tap acts once
    EXPECT_EQ(Data().location, c.after);
    const bool unlocks = std::string(c.term) == "EndOfDay/UnlockLocation";
    EXPECT_EQ(Data().unlockedLocations.size(), citiesBefore + (unlocks ? 1 : 0));
    EXPECT_EQ(ui->currentScreenId, ScreenID::NewDay);
    EXPECT_EQ(headless.log().Contains(LogLevel::Info, "Day failed with Start count: 0, Also day was reset"),
              c.satisfaction < 0.5f);
}

// The failed case also has its story finished and the next city locked, so it proves that a retry
// comes before an unlock. China is last in the fixture's city list: its story is finished too, but
// there is nothing left to unlock.
INSTANTIATE_TEST_SUITE_P(Modes, ResultsButtonTest,
                         ::testing::Values(ButtonCase{"Failed", Location::Erbil, true, false, 0.2f,
                                                      "EndOfDay/RetryDay", Location::Erbil},
                                           ButtonCase{"StoryFinished", Location::Erbil, true, false, 2.0f,
                                                      "EndOfDay/UnlockLocation", Location::Baghdad},
                                           ButtonCase{"OrdinaryDay", Location::Erbil, false, false, 2.0f,
                                                      "EndOfDay/PrepareForNextDay", Location::Erbil},
                                           ButtonCase{"NextAlreadyOpen", Location::Erbil, true, true, 2.0f,
                                                      "EndOfDay/PrepareForNextDay", Location::Erbil},
                                           ButtonCase{"LastCity", Location::China, true, false, 2.0f,
                                                      "EndOfDay/PrepareForNextDay", Location::China}),
                         [](const ::testing::TestParamInfo<ButtonCase>& info) {
                             // The name becomes part of the test's name, so it has to be unique in
                             // the table and use only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace game
