// The pour contract between a vessel and a cup, the hit test that finds the cup under a vessel, and the
// two gauges.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../TableFixture.h"
#include "engine/core/LogCapture.h"
#include "game/preparation/pouring/HeatingGauge.h"
#include "game/preparation/pouring/IPourSource.h"
#include "game/preparation/pouring/PourSession.h"
#include "game/preparation/pouring/UIIntersectionUtility.h"

namespace game {
namespace {

using testing::TableFixture;

// Stands in for the kettle: counts its ends and holds its session like a vessel does.
class TestSource : public IPourSource {
public:
    // Open only while no session is held, so the reset in EndPour is what frees the source for its
    // next pour.
    bool CanStartPour() override { return !session; }
    void BeginPour(PourSession&) override {}
    // Compares addresses, so the end of any session but the held one leaves the count and the held
    // session alone. With nothing held, get() is null and the call only logs, which is why a test
    // must store its session before ending it.
    void EndPour(PourSession& ended) override {
        if (session.get() != &ended) {
            engine::Log::Info("session changed kettle");
            return;
        }
        ++ends;
        session.reset();
    }
    // Shared with the test, because BeginPour stores nothing here. The test's own pointer keeps
    // the session alive after EndPour drops this one.
    std::shared_ptr<PourSession> session;
    int ends = 0;
};

// Checks the order of the two ends by copying the source's counter when told: 1 means the source
// had already ended, 0 would mean the target heard first.
class RecordingTarget : public IPourTarget {
public:
    bool CanAcceptPour() override { return true; }
    void BeginReceive(PourSession&) override {}
    void EndReceive(PourSession&) override { order.push_back(source->ends); }
    // Not owned, and it must be set before a session ends because EndReceive reads through it
    // unchecked.
    TestSource* source = nullptr;
    std::vector<int> order;  // how often the source had ended when the target was told
};

// Runs the same checks for both ways of ending. The first call decides the state, and the calls
// after it must change nothing.
TEST(PourSessionTest, EndsOnceSourceFirstWhicheverWay) {
    for (bool cancel : {false, true}) {
        TestSource source;
        RecordingTarget target;
        target.source = &source;
        auto session = PourSession::Create(source, target);
        // Without this line EndPour would find no matching session, and ends would stay 0.
        source.session = session;
        EXPECT_TRUE(session->IsActive());
        if (cancel) {
            session->Cancel();
        } else {
            session->Complete();
        }
        // In the cancel round this Complete arrives after a Cancel, so the state must stay
        // Cancelled. In the other round the Cancel below must not undo Completed.
        session->Complete();  // a tap and a full cup in the same frame
        session->Cancel();
        EXPECT_EQ(session->State(), cancel ? PourState::Cancelled : PourState::Completed);
        EXPECT_EQ(source.ends, 1);
        // The single entry shows the target was told once; its value 1 shows the source had
        // counted its end before that.
        EXPECT_EQ(target.order, std::vector<int>{1}) << "the target hears of it after the source";
    }
}

// Both sessions share one source, but only the newer is stored in it. Ending the older one reaches
// EndPour with a different address, so the source keeps its current session.
TEST(PourSessionTest, AnOlderSessionsEndOnlyWritesItsLine) {
    TestSource source;
    RecordingTarget target;
    target.source = &source;
    auto old = PourSession::Create(source, target);
    auto current = PourSession::Create(source, target);
    source.session = current;
    engine::LogCapture log;
    old->Complete();
    EXPECT_EQ(source.ends, 0);
    EXPECT_EQ(source.session, current);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "session changed kettle"));
}

// ---- the hit test

class HitTest : public TableFixture {
public:
    engine::Image* Cup(const char* name, engine::Vector2 at, const char* tag = "Zimbrel") {
        engine::Image* image = Box(name, canvas, at, {100, 100});
        image->gameObject().SetTag(tag);
        return image;
    }
    // The dropped vessel's hit area, moved to the point.
    engine::RectTransform& Vessel(engine::Vector2 at) {
        // Made on the first call and only moved afterwards, so several probes in one test use the
        // same object.
        if (vessel_ == nullptr) {
            vessel_ = Box("Kettle", canvas, at, {160, 100});
            vessel_->gameObject().SetTag("Zimbrel");  // its own graphic is never found, even when tagged
        }
        vessel_->transform().SetAnchoredPosition(at);
        return vessel_->transform();
    }
    engine::Object* Found(engine::RectTransform& vessel) {
        return UIIntersectionUtility::GetClosestTaggedIntersectingUI(vessel, "Zimbrel");
    }

private:
    engine::Image* vessel_ = nullptr;
};

// At x 490 the distances to the cups are 30 and 70, at 530 they are 70 and 30, and at 510 both are
// 50. The tie goes to Left because it was created first.
TEST_F(HitTest, TheNearerCupWinsAndATieGoesToTheFirstRegistered) {
    engine::Image* left = Cup("Left", {460, 500});
    engine::Image* right = Cup("Right", {560, 500});
    EXPECT_EQ(Found(Vessel({490, 500})), &left->gameObject());
    EXPECT_EQ(Found(Vessel({530, 500})), &right->gameObject());
    EXPECT_EQ(Found(Vessel({510, 500})), &left->gameObject()) << "equal distance: registry order";
}

// Each case changes one property of a cup that would otherwise be found.
struct HiddenCupCase {
    const char* name;
    void (*hide)(engine::Image&);
};

class HiddenCupTable : public HitTest, public ::testing::WithParamInterface<HiddenCupCase> {};

// The vessel at x 520 is 160 wide and spans 440 to 600, which covers the cup's 450 to 550. Only
// the change made by hide can therefore explain a null result.
TEST_P(HiddenCupTable, IsNeverFound) {
    engine::Image* cup = Cup("Cup", {500, 500});
    GetParam().hide(*cup);
    EXPECT_EQ(Found(Vessel({520, 500})), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HiddenCupTable,
    ::testing::Values(HiddenCupCase{"NotARaycastTarget", [](engine::Image& i) { i.SetRaycastTarget(false); }},
                      HiddenCupCase{"Inactive", [](engine::Image& i) { i.gameObject().SetActive(false); }},
                      HiddenCupCase{"Untagged", [](engine::Image& i) { i.gameObject().SetTag("Untagged"); }},
                      HiddenCupCase{"OtherTag", [](engine::Image& i) { i.gameObject().SetTag("Kettle"); }},
                      HiddenCupCase{"OnlyTouching",
                                    [](engine::Image& i) {
                                        // The moved cup spans 600 to 700 and the vessel ends at
                                        // 600, so they share an edge but no area, which must not
                                        // count as a hit.
                                        i.transform().SetAnchoredPosition({650, 500});
                                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HitTest, NothingWithoutARaycasterOnTheCanvas) {
    Cup("Cup", {500, 500});
    engine::Object::Destroy(canvas->GetComponent<engine::GraphicRaycaster>());
    // Lets a frame pass between the destroy and the query. The cup itself stays tagged, active and
    // under the vessel.
    headless.Step();
    EXPECT_TRUE(UIIntersectionUtility::GetAllTaggedIntersectingUI(Vessel({500, 500})).empty());
}

// ---- gauges

struct GaugeCase {
    // The raw value goes in, and stored is what remains after clamping to 0..1. Exactly one of the
    // three flags is true in each case.
    float value;
    float stored;
    bool inside, below, over;
};

class GaugeTable : public TableFixture, public ::testing::WithParamInterface<GaugeCase> {};

// The zone of 0.7 to 0.8 is widened by the margin of 0.05 on both sides, so readings from 0.65 to
// 0.85 count as inside, ends included. Both gauges are driven through their Gauge base and must
// agree.
TEST_P(GaugeTable, ClampsAndReadsTheZoneInclusively) {
    const GaugeCase c = GetParam();
    engine::Image* track = Box("Track", canvas, {500, 500}, {232, 40});
    auto* pouring = track->gameObject().AddComponent<PouringGauge>();
    pouring->fillRegion = &track->transform();
    auto* heating = Box("Heat", canvas, {800, 500}, {40, 232})->gameObject().AddComponent<HeatingGauge>();
    for (Gauge* gauge : std::initializer_list<Gauge*>{pouring, heating}) {
        gauge->marginOfError = 0.05f;
        gauge->UpdateValue(c.value);
        // An exact comparison: a value already within 0..1 must be stored unchanged.
        EXPECT_EQ(gauge->fillAmount, c.stored);
        EXPECT_EQ(gauge->IsInsideRange(), c.inside);
        EXPECT_EQ(gauge->IsBelowRange(), c.below);
        EXPECT_EQ(gauge->IsOverRange(), c.over);
    }
}

// 1.3 is clamped to 1 and reads as over, -0.2 to 0 and reads as below. The two edges are written
// as float sums because an inclusive test can turn on the last bit, and 0.86 lies just past the
// upper edge.
INSTANTIATE_TEST_SUITE_P(Readings, GaugeTable,
                         ::testing::Values(GaugeCase{1.3f, 1.0f, false, false, true},
                                           GaugeCase{-0.2f, 0.0f, false, true, false},
                                           GaugeCase{0.75f, 0.75f, true, false, false},
                                           GaugeCase{0.7f - 0.05f, 0.7f - 0.05f, true, false, false},
                                           GaugeCase{0.8f + 0.05f, 0.8f + 0.05f, true, false, false},
                                           GaugeCase{0.86f, 0.86f, false, false, true}));

// The needle moves along x = 16 + 200 * value on a track 232 wide, leaving a gap of 16 at either
// end: 0 gives 16, 0.5 gives 116 and 1 gives 216. The zone is measured over the whole 232 instead,
// starting at 162.4 and about 23.2 wide.
TEST_F(TableFixture, TheNeedleTravelsInsideTheGapsOverTheFullWidthZone) {
    engine::Image* track = Box("Track", canvas, {500, 500}, {232, 40});
    auto* gauge = track->gameObject().AddComponent<PouringGauge>();
    gauge->fillRegion = &track->transform();
    gauge->needle = &Box("Needle", &track->gameObject(), {0, 20}, {10, 10}, false)->transform();
    gauge->greenZone = &Box("Zone", &track->gameObject(), {0, 0}, {10, 10}, false)->transform();
    headless.Step();
    // This test assigns no canvas group, so the updates below have to work without one.
    EXPECT_EQ(gauge->canvasGroup, nullptr);
    gauge->UpdateValue(0.5f);
    EXPECT_FLOAT_EQ(gauge->needle->anchoredPosition().x, 116.0f);
    // Only x follows the reading; y keeps the 20 it was placed with.
    EXPECT_FLOAT_EQ(gauge->needle->anchoredPosition().y, 20.0f);
    gauge->UpdateValue(0.0f);
    EXPECT_FLOAT_EQ(gauge->needle->anchoredPosition().x, 16.0f);
    gauge->UpdateValue(1.0f);
    EXPECT_FLOAT_EQ(gauge->needle->anchoredPosition().x, 216.0f);
    EXPECT_FLOAT_EQ(gauge->greenZone->anchoredPosition().x, 232 * 0.7f);
    EXPECT_NEAR(gauge->greenZone->sizeDelta().x, 232 * 0.1f, 1e-4f);
    // The zone was created 10 high and has taken the track's height.
    EXPECT_FLOAT_EQ(gauge->greenZone->sizeDelta().y, 40.0f);
}

// The same zone as on the pouring gauge, but laid out upwards: on a region 292 high it starts at
// 204.4 and is about 29.2 tall.
TEST_F(TableFixture, TheHeatingZoneStandsAlongItsRegion) {
    engine::Image* region = Box("Region", canvas, {500, 500}, {36, 292});
    auto* gauge = region->gameObject().AddComponent<HeatingGauge>();
    gauge->fillRegion = &region->transform();
    gauge->heatingGaugeFillImage = Box("Fill", &region->gameObject(), {18, 146}, {36, 292}, false);
    gauge->greenZone = &Box("Zone", &region->gameObject(), {0, 0}, {10, 10}, false)->transform();
    // The gradient runs from blue at 0 to red at 1, so the red channel equals the reading and 0.25
    // can be checked directly on the colour.
    gauge->heatingGaugeFillGradient.SetKeys({{{0, 0, 1, 1}, 0}, {{1, 0, 0, 1}, 1}}, {{1, 0}, {1, 1}});
    gauge->UpdateValue(0.25f);
    EXPECT_FLOAT_EQ(gauge->heatingGaugeFillImage->fillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(gauge->heatingGaugeFillImage->color().r, 0.25f);
    EXPECT_FLOAT_EQ(gauge->greenZone->anchoredPosition().y, 292 * 0.7f);
    EXPECT_NEAR(gauge->greenZone->sizeDelta().y, 292 * 0.1f, 1e-3f);
    gauge->Reset();
    EXPECT_EQ(gauge->fillAmount, 0.0f);
}

}  // namespace
}  // namespace game
