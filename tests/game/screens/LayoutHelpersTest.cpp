// The layout helpers: the edge inset held at both ends and interpolated between breakpoints at 4:3,
// 16:9, 21:9 and beyond, applied inward from the right edge, re-applied on a rotation that the watcher
// reports once; the auto-scroll zone moving only under a drag and staying in range; the loading backdrop
// circling its texture.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Screen.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "game/screens/AspectRatioEdgeFitter.h"
#include "game/screens/AutoScrollEdge.h"
#include "game/screens/LoadingAnimation.h"
#include "game/screens/ScreenResolutionWatcher.h"
#include "support/HeadlessWorld.h"

namespace game {
namespace {

using Axis = AspectRatioEdgeFitter::EdgeAxis;

// The screen size and the watcher's state are shared by the whole process, so they are reset both
// before and after each test. The starting size of 1920 x 1080 is 16:9, which is where the inset
// of 300 expected below comes from.
class LayoutHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        ScreenResolutionWatcher::ResetForLoad();
        engine::Screen::Set(1920, 1080, 0);
    }
    void TearDown() override {
        ScreenResolutionWatcher::ResetForLoad();
        engine::Screen::Set(1920, 1080, 0);
    }
    // A stretched panel under a 1000 x 1000 parent, with a fitter on it.
    AspectRatioEdgeFitter* Panel(Axis axis) {
        AspectRatioEdgeFitter* fitter = nullptr;
        headless.BuildScene([&](engine::Scene&) {
            engine::Object::Create("Watcher")->AddComponent<ScreenResolutionWatcher>();
            engine::Object* parent = engine::Object::Create("Parent");
            parent->transform().SetSizeDelta({1000, 1000});
            engine::Object* panel = engine::Object::Create("Panel", parent);
            // With the anchors on the parent's corners and no size delta, the panel's offsets
            // start at zero. Whatever a test reads from them later is therefore the fitter's inset
            // and nothing else.
            panel->transform().SetAnchorMin({0, 0});
            panel->transform().SetAnchorMax({1, 1});
            panel->transform().SetSizeDelta({0, 0});
            panel->SetActive(false);  // authored before it first applies
            fitter = panel->AddComponent<AspectRatioEdgeFitter>();
            fitter->_axis = axis;
            panel->SetActive(true);
        });
        headless.Step();
        return fitter;
    }
    engine::HeadlessWorld headless;
};

// The value depends only on the ratio and the breakpoints, so a bare fitter with no object or
// scene is enough. For 1680 x 1080 the ratio is 1.5556, halfway between 1.3333 and 1.7778, which
// gives 230 + 0.5 * 70 = 265.
TEST_F(LayoutHelpersTest, TheInsetFollowsTheAspectRatioBetweenBreakpoints) {
    AspectRatioEdgeFitter fitter;
    struct Case {
        float width, height, inset;
    } cases[] = {
        {1024, 768, 230},  {1440, 1080, 230},                     // 4:3
        {1920, 1080, 300},                                        // 16:9
        {2520, 1080, 300}, {2340, 1080, 300}, {2400, 1080, 300},  // 21:9, 19.5:9 and beyond
        {800, 800, 230},                                          // square: held at the first
        {1680, 1080, 265},                                        // halfway between 4:3 and 16:9
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
        EXPECT_NEAR(fitter.EvaluateValue(c.width / c.height), c.inset, 0.01f);
    }
    // A single breakpoint leaves no interval to interpolate over, so ratios below and above 16:9
    // must both return its value.
    fitter._breakpoints = {{16, 9, 42}};
    EXPECT_EQ(fitter.EvaluateValue(0.5f), 42);
    EXPECT_EQ(fitter.EvaluateValue(3), 42);
    // The larger ratio is listed first on purpose, so the result depends on sorting. 16 / 18 is
    // 0.8889, halfway between 0 and 1.7778, which gives 10 + 0.5 * 290 = 155.
    fitter._breakpoints = {{16, 9, 300}, {5, 0, 10}};  // no height: aspect 0, sorted first
    EXPECT_NEAR(fitter.EvaluateValue(16.0f / 18), 155, 0.01f);
}

// The offsets are measured from the anchors with x to the right and y upwards. Moving inward from
// the left or bottom edge is therefore positive in offsetMin, while from the right or top edge it
// is negative in offsetMax.
TEST_F(LayoutHelpersTest, AppliesInwardFromItsEdgeAndAgainWhenTheScreenTurns) {
    struct Case {
        Axis axis;
        engine::Vector2 offsetMin, offsetMax;  // at 16:9: an inset of 300
    } cases[] = {
        {Axis::Left, {300, 0}, {0, 0}},
        {Axis::Right, {0, 0}, {-300, 0}},
        {Axis::Top, {0, 0}, {0, -300}},
        {Axis::Bottom, {0, 300}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.axis));
        AspectRatioEdgeFitter* fitter = Panel(c.axis);
        const engine::RectTransform& rect = fitter->transform();
        EXPECT_EQ(rect.offsetMin().x, c.offsetMin.x);
        EXPECT_EQ(rect.offsetMin().y, c.offsetMin.y);
        EXPECT_EQ(rect.offsetMax().x, c.offsetMax.x);
        EXPECT_EQ(rect.offsetMax().y, c.offsetMax.y);
    }
    // Turned upright: one report of the new size, and the first breakpoint's inset.
    AspectRatioEdgeFitter* fitter = Panel(Axis::Bottom);
    int reports = 0;
    engine::Vector2 reported;
    // The listener is added after the panel's first step, so only size changes from here on are
    // counted.
    ScreenResolutionWatcher::OnResolutionChanged().AddListener([&](engine::Vector2 size) {
        ++reports;
        reported = size;
    });
    engine::Screen::Set(1080, 1920, 0);
    // Three steps instead of one, so that a watcher reporting the same size on every frame would
    // be caught. 1080 / 1920 is 0.5625, below the 4:3 breakpoint, so the inset is held at 230.
    headless.Step(3);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(reported.x, 1080);
    EXPECT_EQ(reported.y, 1920);
    EXPECT_EQ(fitter->transform().offsetMin().y, 230);
    EXPECT_NEAR(ScreenResolutionWatcher::CurrentAspectRatio(), 0.5625f, 1e-6f);
}

// The rows imply a speed of half the range per second: 0.2 becomes 0.7 after one second to the
// right. To the left, 0.3 would pass the start and is held at 0.
TEST_F(LayoutHelpersTest, TheEdgeZoneScrollsOnlyUnderADragAndStaysInRange) {
    AutoScrollEdge* zone = nullptr;
    engine::ScrollRect* scroll = nullptr;
    headless.BuildScene([&](engine::Scene&) {
        engine::Object* view = engine::Object::Create("View");
        scroll = view->AddComponent<engine::ScrollRect>();
        engine::Object* content = engine::Object::Create("Content", view);
        // The content has to be wider than the view, since a normalised position means nothing
        // when there is no distance to scroll.
        content->transform().SetSizeDelta({5000, 100});
        scroll->SetContent(&content->transform());
        scroll->SetHorizontal(true);
        zone = engine::Object::Create("Edge", view)->AddComponent<AutoScrollEdge>();
        zone->scrollRect = scroll;
    });
    headless.Step();
    scroll->SetHorizontalNormalizedPosition(0.2f);
    struct Case {
        AutoScrollEdge::ScrollDirection direction;
        bool dragging;
        float from, seconds, to;
    } cases[] = {
        {AutoScrollEdge::ScrollDirection::Right, false, 0.2f, 1, 0.2f},  // a plain hover: nothing
        {AutoScrollEdge::ScrollDirection::Right, true, 0.2f, 1, 0.7f},
        {AutoScrollEdge::ScrollDirection::Right, true, 1, 1, 1},  // already at the end
        {AutoScrollEdge::ScrollDirection::Left, true, 0.3f, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << (c.dragging ? " dragging" : " hovering"));
        scroll->SetHorizontalNormalizedPosition(c.from);
        zone->scrollDirection = c.direction;
        engine::PointerEventData pointer;
        pointer.dragging = c.dragging;
        zone->OnPointerEnter(pointer);
        // Sixty steps make one second. One step moves the position by about 0.5 / 60 = 0.0083, so
        // the tolerance of 0.01 allows for a single step more or less.
        headless.Step(static_cast<int>(c.seconds * 60));
        EXPECT_NEAR(scroll->horizontalNormalizedPosition(), c.to, 0.01f);
        zone->OnPointerExit(pointer);
        // Half a second more would move the position by another 0.25 if the zone were still
        // active, far outside the tolerance: the row that reached 0.7 would end at 0.95.
        headless.Step(30);
        EXPECT_NEAR(scroll->horizontalNormalizedPosition(), c.to, 0.01f) << "stops when the pointer leaves";
    }
}

// The authored corner (2, 3) is the centre of the circle. With radius 1 and four seconds a turn,
// one second is a quarter turn and gives (2, 4); 4.5 seconds is an eighth into the second turn and
// gives 2 + 0.7071 and 3 + 0.7071.
TEST_F(LayoutHelpersTest, TheLoadingBackdropCirclesItsTexture) {
    engine::RawImage* image = nullptr;
    headless.BuildScene([&](engine::Scene&) {
        engine::Object* backdrop = engine::Object::Create("Backdrop");
        image = backdrop->AddComponent<engine::RawImage>();
        image->SetUvRect({2, 3, 4, 5});
        auto* drift = backdrop->AddComponent<LoadingAnimation>();
        drift->duration = 4;
        drift->uvRadius = 1;
    });
    headless.Step();
    struct Case {
        float seconds;  // since the start
        float x, y;
    } cases[] = {{1, 2, 4}, {2, 1, 3}, {3, 2, 2}, {4.5f, 2.7071f, 3.7071f}};  // the second turn restarts
    float at = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        // The table holds times since the start, so only the difference is stepped: from 3 to 4.5
        // seconds is 90 steps. Adding 0.5 rounds to the nearest step, where a plain cast could
        // lose one to floating-point error.
        headless.Step(static_cast<int>((c.seconds - at) * 60 + 0.5f));
        at = c.seconds;
        // At this speed one step moves the corner by about 2 * pi / 240 = 0.026, so the tolerance
        // of 0.03 absorbs being one step off.
        EXPECT_NEAR(image->uvRect().x, c.x, 0.03f);
        EXPECT_NEAR(image->uvRect().y, c.y, 0.03f);
        // Only the corner may move; a change in size would zoom the texture.
        EXPECT_EQ(image->uvRect().width, 4);
        EXPECT_EQ(image->uvRect().height, 5);
    }
}

}  // namespace
}  // namespace game
