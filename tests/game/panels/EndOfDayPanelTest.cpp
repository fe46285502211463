// The end-of-day panel's flow as the close of day drives it: the forced end-of-day screen, the table
// cleared and refilled once that screen has arrived, the day-ended notice unless the day failed, and the
// button on to the new-day screen.
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "game/day/DayFixture.h"
#include "game/day/ISupplyContainer.h"
#include "game/day/ITableItem.h"
#include "game/panels/EndOfDayPanel.h"

namespace game {
namespace {

using engine::LogLevel;

struct Glass : engine::Component, ITableItem {
    void ResetState() override { ++resets; }
    int resets = 0;
};

struct Jar : engine::Component, ISupplyContainer {
    bool IsInPlay() const override { return gameObject().activeInHierarchy(); }
    void RefillOffscreen() override { ++refills; }
    int refills = 0;
};

struct DayCase {
    const char* name;
    float satisfaction;  // of 2 customers
    bool failed;
};

class EndOfDayPanelTest : public testing::DayFixture, public ::testing::WithParamInterface<DayCase> {
protected:
    void SetUp() override {
        DayFixture::SetUp();
        game->SetEndOfDayPanel(EndOfDayPanel::Instance());  // the scene's own panel, not the fake
        GameEvents::EndOfDayTriggered.AddListener([this] { ++dayEnded; });
    }

    engine::Prefab glassPrefab{"Glass", [](engine::Object& root) { root.AddComponent<Glass>(); }};
    int dayEnded = 0;
};

TEST_P(EndOfDayPanelTest, ClearsTheTableOnArrivalAndLeadsOnToTheNextDay) {
    RunDay();
    // A HUD element that leaves with the counter, so the change to the end-of-day screen takes frames.
    engine::Object* badge = engine::Object::Create("CounterBadge", canvas);
    auto* element = badge->AddComponent<UIElement>();
    element->Reset();
    element->visibleInScreen = {ScreenID::Customer};
    element->state = UIElementState::Visible;
    ui->uIElements = {element};

    engine::Object* glass = pool->SpawnObject(glassPrefab, canvas, engine::Vector3{}, 0);
    game->Items().push_back(glass);
    Jar* onTable = engine::Object::Create("TeaJar", canvas)->AddComponent<Jar>();
    engine::Object* hidden = engine::Object::Create("MilkJar", canvas);
    Jar* offTable = hidden->AddComponent<Jar>();
    hidden->SetActive(false);
    game->SetIngredientContainers({onTable, offTable});

    game->Totals().customersGenerated = 2;
    game->Totals().dailySatisfaction = GetParam().satisfaction;
    game->EndDay();
    headless.Step();  // the close of day
    ASSERT_TRUE(headless.log().ContainsPart(LogLevel::Info, "Open EndOfDay"));
    EXPECT_EQ(ui->currentScreenId, ScreenID::EndOfDay);
    EXPECT_EQ(glass->GetComponent<Glass>()->resets, 0);  // not before the screen has arrived
    EXPECT_EQ(dayEnded, 0);

    headless.Step(10);
    EXPECT_FALSE(ui->transitionSequence.IsActive());
    EXPECT_EQ(glass->GetComponent<Glass>()->resets, 1);
    EXPECT_FALSE(glass->activeSelf());  // back in the pool
    EXPECT_TRUE(game->Items().empty());
    EXPECT_EQ(onTable->refills, 1);
    EXPECT_EQ(offTable->refills, 0);
    EXPECT_EQ(dayEnded, GetParam().failed ? 0 : 1);

    EndOfDayPanel::Instance()->OnPrepareButtonTapped();
    EXPECT_EQ(ui->currentScreenId, ScreenID::NewDay);
    EXPECT_EQ(headless.log().Contains(LogLevel::Info, "Day failed with Start count: 0, Also day was reset"),
              GetParam().failed);
}

INSTANTIATE_TEST_SUITE_P(Days, EndOfDayPanelTest,
                         ::testing::Values(DayCase{"GoodDay", 2.0f, false}, DayCase{"FailedDay", 0.2f, true}),
                         [](const ::testing::TestParamInfo<DayCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace game
