#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "support/HeadlessWorld.h"

namespace engine {
namespace {

class Marker : public Component {};

TEST(TweensWorldTest, ShortcutsPlayInTheTweenPhaseAtScaledTime) {
    HeadlessWorld hw;
    Object* box = Object::Create("box");
    RectTransform& rect = box->transform();
    rect.SetLocalScale({2.0f, 2.0f, 2.0f});
    DoAnchorPos(rect, {100.0f, -50.0f}, 0.5f).SetEase(Ease::Linear);
    DoScaleY(rect, 1.0f, 0.5f).SetEase(Ease::Linear);
    DoSizeDelta(rect, {10.0f, 10.0f}, 0.0f);
    EXPECT_EQ(Tweens::Count(box), 3);
    hw.Step(15);
    EXPECT_NEAR(rect.anchoredPosition().x, 50.0f, 1e-3f);
    EXPECT_NEAR(rect.anchoredPosition().y, -25.0f, 1e-3f);
    EXPECT_NEAR(rect.localScale().y, 1.5f, 1e-4f);
    EXPECT_EQ(rect.localScale().x, 2.0f);
    EXPECT_EQ(rect.sizeDelta().x, 10.0f);

    Time::SetTimeScale(0.5f);
    hw.Step(15);  // a quarter of the tween at half speed
    EXPECT_NEAR(rect.anchoredPosition().x, 75.0f, 1e-3f);
    Time::SetTimeScale(1.0f);
    hw.Step(8);
    EXPECT_EQ(rect.anchoredPosition().x, 100.0f);
    EXPECT_EQ(Tweens::Count(box), 0);
}

TEST(TweensWorldTest, KillByObjectCoversItsComponents) {
    HeadlessWorld hw;
    Object* item = Object::Create("item");
    Marker* marker = item->AddComponent<Marker>();
    std::vector<std::string> log;
    float a = 0.0f, b = 0.0f;
    Tween::To(
        *marker, [&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f)
        .OnKill([&] { log.push_back("component tween killed"); });
    Sequence seq = Sequence::Create(*item);
    seq.Append(Tween::To(
                   *item, [&] { return b; }, [&](float v) { b = v; }, 1.0f, 1.0f))
        .OnKill([&] { log.push_back("sequence killed"); });
    hw.Step(10);
    Tweens::Kill(item);
    EXPECT_EQ(log, (std::vector<std::string>{"sequence killed", "component tween killed"}));
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(Tweens::Count(item), 0);
}

TEST(TweensWorldTest, AnOwnersDestructionKillsWhatItOwnsAndDetachedTweensLiveOn) {
    HeadlessWorld hw;
    Object* owner = Object::Create("owner");
    Marker* marker = owner->AddComponent<Marker>();
    std::vector<std::string> log;
    float byObject = 0.0f, byComponent = 0.0f, detached = 0.0f;
    Tween objectTween = Tween::To(
                            *owner, [&] { return byObject; }, [&](float v) { byObject = v; }, 1.0f, 1.0f)
                            .OnComplete([&] { log.push_back("object tween complete"); })
                            .OnKill([&] { log.push_back("object tween kill"); });
    Tween componentTween = Tween::Float(*marker, 0.0f, 1.0f, 1.0f, [&](float v) { byComponent = v; });
    Sequence sequence = Sequence::Create(*owner).AppendInterval(0.5f).AppendCallback(
        [&] { log.push_back("sequence callback"); });
    Tween free = Tween::To(
        TweenOwner::Detached(), [&] { return detached; }, [&](float v) { detached = v; }, 1.0f, 1.0f);
    hw.Step(6);
    Object::Destroy(owner);
    hw.Step();  // really destroyed at the end of this frame
    const float objectThen = byObject, componentThen = byComponent;
    hw.Step(60);
    EXPECT_FALSE(objectTween.IsActive());
    EXPECT_FALSE(componentTween.IsActive());
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_TRUE(log.empty()) << "a destroyed owner's tweens run no callback at all";
    EXPECT_EQ(byObject, objectThen);
    EXPECT_EQ(byComponent, componentThen);
    EXPECT_FALSE(free.IsActive()) << "completed";
    EXPECT_EQ(detached, 1.0f);
}

TEST(TweensWorldTest, DestroyedTargetIsDroppedWithoutBeingTouched) {
    HeadlessWorld hw;
    Object* panel = Object::Create("panel");
    Object* cup = Object::Create("cup", panel);
    std::vector<std::string> log;
    Tween move = DoAnchorPos(cup->transform(), {10.0f, 0.0f}, 1.0f)
                     .OnComplete([&] { log.push_back("cup complete"); })
                     .OnKill([&] { log.push_back("cup kill"); });
    // A sequence bound to the panel with a step that moves the cup: the step goes quiet, the rest plays.
    Sequence seq = Sequence::Create(*panel);
    seq.Append(DoScale(cup->transform(), 3.0f, 0.5f))
        .Join(DoScale(panel->transform(), 2.0f, 0.5f))
        .AppendCallback([&] { log.push_back("sequence end"); });
    hw.Step(6);
    Object::Destroy(cup);
    hw.Step(40);  // a setter writing into the freed cup would be caught by the address sanitizer
    EXPECT_EQ(log, (std::vector<std::string>{"sequence end"}));
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(panel->transform().localScale().x, 2.0f);
}

std::vector<Vector2> ShakePath(uint64_t seed) {
    HeadlessWorld hw(seed);
    Object* kettle = Object::Create("kettle");
    RectTransform& rect = kettle->transform();
    rect.SetAnchoredPosition({40.0f, 8.0f});
    std::vector<Vector2> path;
    DoShakeAnchorPos(rect, 0.16f, Vector2{30.0f, 0.0f}, 2, 90.0f, false, true).OnUpdate([&] {
        path.push_back(rect.anchoredPosition());
    });
    hw.Step(12);
    EXPECT_EQ(rect.anchoredPosition().x, 40.0f);
    EXPECT_EQ(rect.anchoredPosition().y, 8.0f);
    return path;
}

TEST(TweensWorldTest, ShakeFollowsTheWorldSeed) {
    const std::vector<Vector2> first = ShakePath(77);
    const std::vector<Vector2> again = ShakePath(77);
    const std::vector<Vector2> other = ShakePath(78);
    ASSERT_EQ(first.size(), again.size());
    bool differs = false;
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].x, again[i].x) << i;
        EXPECT_EQ(first[i].y, 8.0f) << i;
        differs = differs || first[i].x != other[i].x;
    }
    EXPECT_TRUE(differs);
}

struct RotationCase {
    const char* name;
    float from, to;
    RotateMode mode;
    float halfway;
};

TEST(TweensWorldTest, RotationTakesTheShortOrTheWholeWay) {
    const RotationCase cases[] = {
        {"short way over zero", 350.0f, 10.0f, RotateMode::Shortest, 360.0f},
        {"short way back", 10.0f, 350.0f, RotateMode::Shortest, 0.0f},
        {"whole way", 350.0f, 10.0f, RotateMode::WholeWay, 180.0f},
        {"two full turns", 0.0f, 720.0f, RotateMode::WholeWay, 360.0f},
    };
    for (const RotationCase& c : cases) {
        HeadlessWorld hw;
        RectTransform& rect = Object::Create("hand")->transform();
        rect.SetLocalRotationZ(c.from);
        DoLocalRotateZ(rect, c.to, 1.0f, c.mode).SetEase(Ease::Linear);
        hw.Step(30);
        // The short way may pass through an equivalent turn; what shows is the angle modulo a turn.
        const float shown = c.mode == RotateMode::Shortest
                                ? std::remainder(rect.localRotationZ() - c.halfway, 360.0f)
                                : rect.localRotationZ() - c.halfway;
        EXPECT_NEAR(shown, 0.0f, 1e-3f) << c.name;
        hw.Step(31);
        EXPECT_EQ(rect.localRotationZ(), c.to) << c.name;
    }
}

TEST(TweensWorldTest, UnusableStepsAreRefusedWithAWarning) {
    HeadlessWorld hw;
    float v = 0.0f;
    auto make = [&] {
        return Tween::To(
            TweenOwner::Detached(), [&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f);
    };
    Tween running = make();
    hw.Step();
    Sequence outer = Sequence::Create(TweenOwner::Detached());
    Sequence inner = Sequence::Create(TweenOwner::Detached());
    Tween nested = make();
    inner.Append(nested);
    outer.Append(inner);
    outer.Append(running);  // already started
    outer.Append(nested);   // already in a sequence
    inner.Append(outer);    // would hold its own parent
    outer.Append(outer);    // itself
    EXPECT_EQ(hw.log().Texts(LogLevel::Warning).size(), 4u);
    EXPECT_NEAR(outer.Duration(), 1.0f, 1e-6f);
    EXPECT_TRUE(running.IsPlaying()) << "a refused step keeps playing on its own";
}

TEST(TweensWorldTest, EachWorldHasItsOwnTweens) {
    Tween old;
    {
        HeadlessWorld first;
        float v = 0.0f;
        old = Tween::To(
            TweenOwner::Detached(), [&] { return v; }, [&](float x) { v = x; }, 1.0f, 10.0f);
        EXPECT_TRUE(old.IsActive());
    }
    HeadlessWorld second;
    EXPECT_FALSE(old.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    old.Kill();
    second.Step();
}

}  // namespace
}  // namespace engine
