// The milk heating game on the stepped clock, opened directly: the heat with the gas lit and off and the
// boost of a relight, how a game ends (perfect with a star, boiled over, cancelled), and the faults of a
// game opened again while the last one still fades out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "../MilkPanFixture.h"
#include "engine/core/Time.h"

namespace game {
namespace {

using testing::MilkPanFixture;

class MiniGame : public MilkPanFixture {
public:
    // Opens a game whose results are collected under the name.
    void Open(std::vector<float>& results) {
        miniGame->OpenAndReset(engine::Color::white(), [&results](float foam) { results.push_back(foam); });
    }
    void StepUntil(const std::function<bool()>& done, float maxSeconds = 15) {
        for (int i = 0; i < static_cast<int>(maxSeconds * 60) && !done(); ++i) headless.Step();
    }
    bool StarShown() const {
        return miniGame->starImage->gameObject().activeSelf() &&
               miniGame->starImage->gameObject().GetComponent<engine::CanvasGroup>()->alpha() > 0.5f;
    }
};

struct HeatCase {
    const char* name;
    std::function<void(MiniGame&)> play;  // from an open game with the gas lit
    float heat;
    float tolerance;
    bool boosted;  // the heating factor went above 3 on the way
};

class HeatCurve : public MiniGame, public ::testing::WithParamInterface<HeatCase> {};

TEST_P(HeatCurve, FollowsTheGasAndBoostsOnlyARelightInsideTheBand) {
    const HeatCase c = GetParam();
    std::vector<float> results;
    Open(results);
    c.play(*this);
    float peak = 1;
    for (int i = 0; i < 30; ++i) {
        headless.Step();
        peak = std::max(peak, miniGame->heatingBoostMultiplier());
    }
    EXPECT_NEAR(heat(), c.heat, c.tolerance);
    EXPECT_EQ(peak > 3.0f, c.boosted) << "peak " << peak;
    EXPECT_LE(peak, miniGame->heatingBoostAmount + 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeatCurve,
                         ::testing::Values(
                             // 0.169 a second with the gas lit: 2 s + the half second watched.
                             HeatCase{"LitRisesAtItsSpeed", [](MiniGame& t) { t.Seconds(2.0f); },
                                      0.169f * 2.5f, 0.02f, false},
                             HeatCase{"OffFallsSlowly",
                                      [](MiniGame& t) {
                                          t.StepUntil([&t] { return t.heat() >= 0.5f; });
                                          t.Tap(MiniGame::kNowhere);
                                          t.Seconds(10.0f);
                                      },
                                      0.5f - 0.01f * 10.5f, 0.01f, false},
                             HeatCase{"RelitBelowTheBandIsNotBoosted",
                                      [](MiniGame& t) {
                                          t.StepUntil([&t] { return t.heat() >= 0.4f; });
                                          t.Tap(MiniGame::kNowhere);
                                          t.Tap(MiniGame::kNowhere);
                                      },
                                      0.4f + 0.169f * 0.55f, 0.03f, false},
                             HeatCase{"RelitInsideTheBandJumps",
                                      [](MiniGame& t) {
                                          t.StepUntil([&t] { return t.heat() >= 0.62f; });
                                          t.Tap(MiniGame::kNowhere);
                                          t.Tap(MiniGame::kNowhere);
                                      },
                                      // the boost adds about as much again as the plain half second
                                      0.62f + 0.169f * 0.55f + 0.169f * 0.4f * 1.25f, 0.04f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct EndCase {
    const char* name;
    std::function<void(MiniGame&)> play;
    float seconds;  // from the open to the result, with its 0.35 s fade
    float result;
    bool star;
};

class GameEnds : public MiniGame, public ::testing::WithParamInterface<EndCase> {};

TEST_P(GameEnds, WithOneResultAfterItsFade) {
    const EndCase c = GetParam();
    std::vector<float> results;
    Open(results);
    const float opened = engine::Time::time();
    c.play(*this);
    bool starSeen = false;
    StepUntil([&] {
        starSeen = starSeen || StarShown();
        return !results.empty();
    });
    const float took = engine::Time::time() - opened;
    ASSERT_EQ(results, std::vector<float>{c.result});
    EXPECT_NEAR(took, c.seconds, 0.1f);
    EXPECT_EQ(starSeen, c.star);
    EXPECT_FALSE(miniGame->IsOpen());
    EXPECT_FLOAT_EQ(miniGame->panel->alpha(), 0);
    EXPECT_FALSE(miniGame->panel->blocksRaycasts());
    EXPECT_FALSE(miniGame->isOnHeat());
    Seconds(3.0f);
    EXPECT_EQ(results.size(), 1u) << "one result per game";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameEnds,
    ::testing::Values(
        // Heat 1 at 5.92 s, a second of boiling over, the fade.
        EndCase{"LeftAloneItBoilsOver", [](MiniGame&) {}, 5.92f + 1 + 0.35f, 1, false},
        // In the band from 3.55 s; off at 0.65, 3.09 s inside in all, then the fade.
        EndCase{"GasOffInsideTheBandIsPerfect",
                [](MiniGame& t) {
                    t.StepUntil([&t] { return t.heat() >= 0.65f; });
                    t.Tap(MiniGame::kNowhere);
                },
                3.55f + 3.09f + 0.35f, 0, true},
        // Off at the top before the second is up: no boiling over; the heat falls back into the band.
        EndCase{"GasOffAtTheTopCancelsTheBoilOver",
                [](MiniGame& t) {
                    t.StepUntil([&t] { return t.heat() >= 1.0f; });
                    t.Seconds(0.5f);
                    EXPECT_TRUE(t.miniGame->IsBoilingOver());
                    EXPECT_TRUE(t.miniGame->IsFoaming());
                    t.Tap(MiniGame::kNowhere);
                    t.Seconds(1.5f);
                    EXPECT_FALSE(t.miniGame->IsBoilingOver());
                    EXPECT_FALSE(t.miniGame->isFinished());
                    EXPECT_FALSE(t.miniGame->foamingImage->gameObject().activeSelf())
                        << "foam gone below 0.99";
                },
                // 10 s from 1 down to 0.9, then the band: progress 0.57 + 0.42 needs 1.31 s more.
                5.92f + 0.5f + 10.0f + 1.31f + 0.35f, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MiniGame, AboveTheBandTheGaugeJittersAndTheLiquidRises) {
    std::vector<float> results;
    Open(results);
    const engine::Vector2 rest = miniGame->heatingGaugeRectTransform->anchoredPosition();
    StepUntil([this] { return heat() >= 0.95f; });
    float moved = 0;
    for (int i = 0; i < 10; ++i) {
        headless.Step();
        const engine::Vector2 at = miniGame->heatingGaugeRectTransform->anchoredPosition();
        moved = std::max(moved, std::abs(at.x - rest.x) + std::abs(at.y - rest.y));
    }
    EXPECT_GT(moved, 0.5f);
    EXPECT_GT(miniGame->liquidRectTransform->anchoredPosition().y, 460 + 20);
    EXPECT_GT(miniGame->bubbleCount(), 0);
    EXPECT_LE(miniGame->bubbleCount(), 6);
}

TEST_F(MiniGame, ACancelClosesThePanelAtOnceAndDeliversNothing) {
    std::vector<float> results;
    Open(results);
    Seconds(2.0f);
    miniGame->Cancel();
    EXPECT_FALSE(miniGame->IsOpen());
    EXPECT_FLOAT_EQ(miniGame->panel->alpha(), 0);
    EXPECT_FALSE(miniGame->isOnHeat());
    Seconds(10.0f);
    EXPECT_TRUE(results.empty());
}

TEST_F(MiniGame, ATapDuringTheFinishFadeDoesNothing) {
    std::vector<float> results;
    Open(results);
    StepUntil([this] { return miniGame->isFinished(); });
    ASSERT_TRUE(miniGame->IsFinishing());
    Tap(kNowhere);
    EXPECT_FALSE(miniGame->isOnHeat());
    Seconds(0.5f);
    EXPECT_EQ(results, std::vector<float>{1});
}

// Opened again while the last game fades out, the old result goes to its own opener at once, never to
// the new one, whose game runs on and ends with its own single result.
TEST_F(MiniGame, AGameOpenedDuringTheFinishGetsOnlyItsOwnResult) {
    std::vector<float> first;
    std::vector<float> second;
    Open(first);
    StepUntil([this] { return miniGame->isFinished(); });
    headless.Step(6);  // a tenth of a second into the fade
    ASSERT_TRUE(first.empty());
    Open(second);
    EXPECT_EQ(first, std::vector<float>{1});
    EXPECT_TRUE(miniGame->IsOpen());
    EXPECT_FLOAT_EQ(heat(), 0);
    Seconds(1.0f);
    EXPECT_TRUE(second.empty()) << "the old finish is gone";
    EXPECT_TRUE(miniGame->IsOpen());
    StepUntil([&second] { return !second.empty(); });
    EXPECT_EQ(second, std::vector<float>{1});
    EXPECT_EQ(first.size(), 1u);
}

}  // namespace
}  // namespace game
