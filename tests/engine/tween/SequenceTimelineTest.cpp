/*
 * Checks how sequences place tweens, intervals and callbacks on a timeline, and what happens when
 * they are paused, killed, completed, restarted or looped. Each test builds a sequence, advances a
 * TweenClock by frames or its runner by seconds, and compares either the tweened values or a log
 * that the callbacks write. The log's order matters most: callbacks due in one update must run in
 * timeline order, and those sharing an instant in the order they were added. Frame counts assume
 * 60 frames per second, so 27 frames are 0.45 s.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "TweenClock.h"

namespace engine {
namespace {

using testing::TweenClock;
using Log = std::vector<std::string>;

// Two decimals hide float rounding, so times can be compared as plain strings.
std::string At(const std::string& name, float time) {
    char text[64];
    std::snprintf(text, sizeof text, "%s@%.2f", name.c_str(), time);
    return text;
}

// A vessel's rejected drop flying back to the shelf: shake with a tint joined at its start, tint back
// after the shake, then scale, move and rotate together, a fade inserted near the end, a final call.
TEST(SequenceTimelineTest, AppendJoinInsertPlaceStepsOnTheTimeline) {
    TweenClock clock;
    float shake = 0, tint = 0, scale = 0, move = 0, rotation = 0, alpha = 1;
    Sequence seq = Sequence::Create(TweenOwner::Detached());
    // Captures name by copy because a reference to the lambda's parameter would dangle by the time
    // the callbacks run. The sequence is captured by reference, so Elapsed is read when the
    // callback fires.
    auto mark = [&](Tween t, const char* name) {
        return t.OnStart([&, name] { clock.log.push_back(At(std::string(name) + "+", seq.Elapsed())); })
            .OnComplete([&, name] { clock.log.push_back(At(std::string(name) + "-", seq.Elapsed())); });
    };
    seq.Append(mark(TweenClock::Linear(shake, 1, 0.16f), "shake"));
    seq.Join(mark(TweenClock::Linear(tint, 1, 0.08f), "tint"));
    seq.Append(mark(TweenClock::Linear(tint, 0, 0.08f), "white"));
    // The joined tint ends before the shake and adds nothing, so the length so far is 0.16 + 0.08
    // = 0.24.
    const float d = seq.Duration();
    EXPECT_NEAR(d, 0.24f, 1e-6f);
    seq.Append(mark(TweenClock::Linear(scale, 1, 0.2f), "scale"));
    // Both joins start with scale at 0.24. Move is the longest of the three and sets the end at
    // 0.54; the fade, from 0.42 to 0.47, lies inside and does not extend it.
    seq.Join(mark(TweenClock::Linear(move, 1, 0.3f), "move"));
    seq.Join(mark(TweenClock::Linear(rotation, 1, 0.1f), "rotate"));
    seq.Insert(d + 0.18f, mark(TweenClock::Linear(alpha, 0, 0.05f), "fade"));
    seq.AppendCallback([&] { clock.log.push_back(At("pool", seq.Elapsed())); });
    seq.OnComplete([&] { clock.log.push_back(At("done", seq.Elapsed())); });
    EXPECT_NEAR(seq.Duration(), 0.54f, 1e-6f);

    clock.Step(27);  // 0.45 s
    EXPECT_EQ(scale, 1.0f);
    // Move is (0.45 - 0.24) / 0.3 = 0.7 of the way, and the fade has run 0.03 of its 0.05 s,
    // leaving alpha at 0.4.
    EXPECT_NEAR(move, 0.7f, 1e-3f);
    EXPECT_NEAR(alpha, 0.4f, 1e-3f);
    EXPECT_EQ(tint, 0.0f);
    clock.Step(6);
    // Callbacks see their own scheduled instant, not the frame's time: 0.16 s falls between frames
    // 9 and 10, yet it is logged as 0.16 and not 0.17. Where steps meet, the earlier one ends
    // before the next one starts.
    const Log expected = {"shake+@0.00",  "tint+@0.00",   "tint-@0.08",  "shake-@0.16",
                          "white+@0.16",  "white-@0.24",  "scale+@0.24", "move+@0.24",
                          "rotate+@0.24", "rotate-@0.34", "fade+@0.42",  "scale-@0.44",
                          "fade-@0.47",   "move-@0.54",   "pool@0.54",   "done@0.54"};
    EXPECT_EQ(clock.log, expected);
    EXPECT_FALSE(seq.IsActive());
}

TEST(SequenceTimelineTest, OneLongFramePlaysEveryInstantInOrder) {
    TweenClock clock;
    float value = 0.0f;
    float seenBetween = -1.0f;
    Sequence seq = Sequence::Create(TweenOwner::Detached());
    seq.Append(TweenClock::Linear(value, 1.0f, 0.1f))
        .AppendCallback([&] { seenBetween = value; })
        .Append(TweenClock::Linear(value, 3.0f, 0.1f));  // starts from the 1 the first step left
    // A single update crosses the boundary at 0.1 s. The callback must see the finished first
    // step, and the second then gets the remaining 0.05 s, half of its way from 1 to 3.
    clock.runner().Update(0.15f);
    EXPECT_EQ(seenBetween, 1.0f);
    EXPECT_NEAR(value, 2.0f, 1e-5f);
}

// The build function places the probe among other steps. The duration is that of the whole
// sequence, and probeStart is when the probe's start callback fires, after its own delay if it has
// one.
struct PlacementCase {
    const char* name;
    std::function<void(Sequence&, Tween probe)> build;
    float probeLength;
    float duration;
    float probeStart;
};

TEST(SequenceTimelineTest, PlacementRulesGiveTheseTimes) {
    // Static, so the lambda below can use it without a capture. Its value is not checked; only
    // times matter here.
    static float sink = 0.0f;
    auto step = [](float seconds) { return TweenClock::Linear(sink, 1.0f, seconds); };
    const PlacementCase cases[] = {
        {"join with its own delay",
         [&](Sequence& s, Tween probe) {
             // The probe joins the step at 0.38 and waits 0.22, so it runs from 0.60 to 1.16. That
             // is later than the step's own end at 0.82, so the interval starts at 1.16: 1.16 +
             // 1.33 + 0.2 + 0.2 = 2.89.
             s.Append(step(0.38f)).Join(step(0.38f)).Append(step(0.44f)).Join(probe.SetDelay(0.22f));
             s.AppendInterval(1.33f).Append(step(0.2f)).AppendInterval(0.2f);
         },
         0.56f, 2.89f, 0.60f},
        {"interval after a growth",
         [&](Sequence& s, Tween probe) {
             s.Append(step(0.38f)).Join(step(0.38f)).AppendInterval(1.33f).Append(probe).AppendInterval(0.2f);
         },
         0.2f, 2.11f, 1.71f},
        {"join after appended callbacks",
         [&](Sequence& s, Tween probe) {
             // Join takes the start of whatever was placed last, here a callback at 0.08, and not
             // that of the last tween, which began at 0.04. After an Insert it likewise takes the
             // inserted step's start.
             s.Append(step(0.04f)).AppendCallback([] {}).Append(step(0.04f)).AppendCallback([] {});
             s.AppendCallback([] {}).Join(probe).AppendCallback([] {}).AppendCallback([] {});
         },
         0.35f, 0.43f, 0.08f},
        {"join with an insert inside",
         [&](Sequence& s, Tween probe) { s.Append(step(1.0f)).Insert(0.25f, step(0.5f)).Join(probe); }, 0.1f,
         1.0f, 0.25f},
        {"insert delayed by its own delay",
         [&](Sequence& s, Tween probe) { s.Append(step(1.0f)).Insert(0.25f, probe.SetDelay(0.5f)); }, 0.5f,
         1.25f, 0.75f},
        {"prepended interval",
         [&](Sequence& s, Tween probe) { s.Append(step(0.5f)).PrependInterval(0.25f).Join(probe); }, 0.1f,
         0.75f, 0.25f},
        {"nested sequence",
         [&](Sequence& s, Tween probe) {
             // The trailing interval counts towards the inner length, so the nested sequence takes
             // 0.3 s and the probe starts at 0.3 + 0.3 = 0.6.
             Sequence inner = Sequence::Create(TweenOwner::Detached());
             inner.Append(step(0.2f)).AppendInterval(0.1f);
             s.Append(step(0.3f)).Append(inner).Append(probe);
         },
         0.1f, 0.7f, 0.6f},
    };
    for (const PlacementCase& c : cases) {
        TweenClock clock;
        Sequence seq = Sequence::Create(TweenOwner::Detached());
        float started = -1.0f;
        // Elapsed is read inside the callback, so it gives the exact start even when the frame
        // overshoots it. A start at 1.71 is no multiple of 0.0125 but still has to match within
        // 1e-5.
        Tween probe = step(c.probeLength).OnStart([&] { started = seq.Elapsed(); });
        c.build(seq, probe);
        EXPECT_NEAR(seq.Duration(), c.duration, 1e-5f) << c.name;
        clock.runner().Update(0.0f);
        // 400 updates cover 5 s, more than the longest case of 2.89 s. The cap ends the loop if a
        // sequence does not finish.
        for (int i = 0; i < 400 && seq.IsActive(); ++i) clock.runner().Update(0.0125f);
        EXPECT_NEAR(started, c.probeStart, 1e-5f) << c.name;
    }
}

TEST(SequenceTimelineTest, PauseAllInsideACallbackLetsTheInstantFinish) {
    TweenClock clock;
    float running = 0.0f, late = 0.0f, waiting = 0.0f;
    // The returned handle is dropped; the runner keeps the tween going without it.
    TweenClock::Linear(running, 1.0f, 1.0f);
    Tween createdPaused = TweenClock::Linear(waiting, 1.0f, 1.0f).Pause();
    Sequence seq = Sequence::Create(TweenOwner::Detached());
    seq.AppendInterval(0.1f)
        .AppendCallback([&] { clock.log.push_back("a"); })
        .AppendCallback([&] {
            clock.log.push_back("b pauses");
            // This also pauses the sequence whose callback is running. The callback "c" is due at
            // the same instant and still fires, while "d", 0.1 s later, has to wait.
            clock.runner().PauseAll();
            TweenClock::Linear(late, 1.0f, 0.5f);  // made after the pause: it runs
        })
        .AppendCallback([&] { clock.log.push_back("c"); })
        .AppendInterval(0.1f)
        .AppendCallback([&] { clock.log.push_back("d"); });
    // 9 frames are 0.15 s, past the callbacks at 0.1 but short of the one at 0.2.
    clock.Step(9);
    EXPECT_EQ(clock.log, (Log{"a", "b pauses", "c"}));
    EXPECT_FALSE(seq.IsPlaying());
    const float frozen = running;
    clock.Step(30);
    EXPECT_EQ(running, frozen);
    EXPECT_NEAR(late, 1.0f, 1e-6f);
    EXPECT_EQ(clock.log.size(), 3u);

    clock.runner().PlayAll();
    // The sequence stopped at 0.1 s, so "d" is 6 frames away; the seventh is a margin.
    clock.Step(7);
    EXPECT_EQ(clock.log.back(), "d");
    EXPECT_GT(running, frozen);
    EXPECT_EQ(waiting, 0.0f) << "play-all resumes only what pause-all paused";
    createdPaused.Play();
    clock.Step(1);
    EXPECT_GT(waiting, 0.0f);
}

// A screen opens; a sequence made paused meanwhile plays when the opening completes: a zero-length fade,
// then callbacks at one instant, one resuming everything and a later one pausing everything again.
TEST(SequenceTimelineTest, PausedSequencePlaysWhenAnotherCompletes) {
    TweenClock clock;
    float panel = 0.0f, night = 0.0f, idle = 0.0f;
    Sequence opening = Sequence::Create(TweenOwner::Detached());
    opening.Append(TweenClock::Linear(panel, 1.0f, 0.35f));
    // Paused on creation, so the updates during the opening leave it at its start until Play is
    // called.
    Sequence dayStart = Sequence::Create(TweenOwner::Detached()).Pause();
    TweenClock::Linear(idle, 1.0f, 10.0f);
    // Logs the frame number rather than a time, which shows that both notes ran in the same
    // update. The text pointer is captured by copy, as the parameter ends with the call.
    auto note = [&](const char* what) { return [&, what] { clock.log.push_back(At(what, clock.frame())); }; };
    dayStart.Append(TweenClock::Linear(night, 0.0f, 0.0f))
        .AppendCallback(note("reset"))
        .AppendCallback([&] {
            clock.log.push_back("play all");
            clock.runner().PlayAll();
        })
        .AppendCallback([&] {
            clock.log.push_back("tutorial pauses");
            clock.runner().PauseAll();
        })
        .AppendCallback(note("sound"));
    // Play is called from inside another sequence's completion, in the middle of an update, and
    // must take effect within that same update.
    opening.OnComplete([&] { dayStart.Play(); });
    clock.Step(20);
    EXPECT_TRUE(clock.log.empty());
    clock.Step(1);  // 0.35 s: the opening completes and the paused sequence plays in the same update
    // The pause from the third callback covers this sequence too, yet "sound" still runs and the
    // sequence ends, because the instant is finished first.
    EXPECT_EQ(clock.log, (Log{"reset@21.00", "play all", "tutorial pauses", "sound@21.00"}));
    EXPECT_FALSE(dayStart.IsActive()) << "it ended at that instant";
    const float idleThen = idle;
    clock.Step(5);
    EXPECT_EQ(idle, idleThen) << "the tutorial's pause holds what was running";
}

// The field named at holds the hook in which the sequence is interrupted; expected is the full log
// up to that point and whatever still has to follow.
struct InterruptCase {
    const char* name;
    const char* at;
    bool complete;  // complete instead of kill
    Log expected;
};

TEST(SequenceTimelineTest, KillOrCompleteFromInsideCallbacks) {
    // A kill silences the callbacks after it and logs "kill" once, even when it comes from the
    // completion of a sequence that was about to end anyway. Completing instead plays the
    // remaining steps with their callbacks before the kill.
    const InterruptCase cases[] = {
        {"kill at a step's start", "t1+", false, {"t1+", "kill"}},
        {"kill at a step's end", "t1-", false, {"t1+", "t1-", "kill"}},
        {"kill in a callback", "c1", false, {"t1+", "t1-", "c1", "kill"}},
        {"kill in a step's update", "t2~", false, {"t1+", "t1-", "c1", "c2", "t2+", "t2~", "kill"}},
        {"kill in its own completion",
         "done",
         false,
         {"t1+", "t1-", "c1", "c2", "t2+", "t2-", "done", "kill"}},
        {"complete in a callback", "c1", true, {"t1+", "t1-", "c1", "c2", "t2+", "t2-", "done", "kill"}},
    };
    for (const InterruptCase& c : cases) {
        TweenClock clock;
        float a = 0, b = 0;
        Sequence seq = Sequence::Create(TweenOwner::Detached());
        auto hook = [&](const char* name) {
            return [&, name] {
                // The update hook can fire many times in a run, so it is logged only in the case
                // that interrupts there. The kill then stops it after one entry.
                if (std::string(name) == "t2~" && std::string(c.at) != "t2~") return;
                clock.log.push_back(name);
                if (std::string(name) != c.at) return;
                if (c.complete) {
                    seq.Complete();
                } else {
                    seq.Kill();
                }
            };
        };
        seq.Append(TweenClock::Linear(a, 1, 0.1f).OnStart(hook("t1+")).OnComplete(hook("t1-")))
            .AppendCallback(hook("c1"))
            .AppendCallback(hook("c2"))
            .Append(TweenClock::Linear(b, 1, 0.1f)
                        .OnStart(hook("t2+"))
                        .OnUpdate(hook("t2~"))
                        .OnComplete(hook("t2-")))
            .OnComplete(hook("done"))
            .OnKill([&] { clock.log.push_back("kill"); });
        // 30 frames are 0.5 s, well past the 0.2 s length, so a step that wrongly survived the
        // interruption would have logged by now.
        clock.Step(30);
        EXPECT_EQ(clock.log, c.expected) << c.name;
        EXPECT_FALSE(seq.IsActive()) << c.name;
    }
}

TEST(SequenceTimelineTest, KeptAliveSequenceRestartsFromItsCompletion) {
    TweenClock clock;
    // A finished sequence is normally disposed of. Turning that off keeps this one alive, so that
    // its completion can restart it.
    Sequence puffs = Sequence::Create(TweenOwner::Detached()).SetAutoKill(false);
    for (int i = 0; i < 4; ++i) {
        puffs.AppendCallback([&clock, i] { clock.log.push_back(std::to_string(i)); }).AppendInterval(0.25f);
    }
    puffs.OnComplete([&] { puffs.Restart(); });
    // One cycle lasts 4 * 0.25 = 1 s, or 60 frames. After 126 frames two cycles are done and the
    // third has fired its first callback at 2.0 s.
    clock.Step(126);
    EXPECT_EQ(clock.log, (Log{"0", "1", "2", "3", "0", "1", "2", "3", "0"}));
    EXPECT_TRUE(puffs.IsActive());

    // Stopping lets the running cycle finish, then disposes of it.
    puffs.OnComplete([&] {
        // This handler replaces the restarting one, so the third cycle is the last. The explicit
        // Kill is needed because automatic disposal was turned off.
        clock.log.push_back("hide");
        puffs.Kill();
    });
    clock.Step(120);
    EXPECT_EQ(clock.log, (Log{"0", "1", "2", "3", "0", "1", "2", "3", "0", "1", "2", "3", "hide"}));
    EXPECT_FALSE(puffs.IsActive());
}

TEST(SequenceTimelineTest, LoopingSequencesReplayTheirSteps) {
    TweenClock clock;
    float scale = 1.0f;
    int refills = 0, loops = 0;
    Sequence pulse = Sequence::Create(TweenOwner::Detached());
    // Up and down take 0.7 s per cycle. The callback sits at the cycle's end, so after 1.05 s it
    // has run once, and after three loops, 2.1 s, three times.
    pulse.Append(TweenClock::Linear(scale, 1.1f, 0.35f))
        .Append(TweenClock::Linear(scale, 1.0f, 0.35f))
        .AppendCallback([&] { ++refills; })
        .SetLoops(3)
        .OnStepComplete([&] { ++loops; });
    clock.Step(63);  // 1.05 s: the top of the second pulse
    EXPECT_NEAR(scale, 1.1f, 1e-3f);
    EXPECT_EQ(refills, 1);
    clock.Step(70);
    EXPECT_EQ(scale, 1.0f);
    EXPECT_EQ(refills, 3);
    EXPECT_EQ(loops, 3);
    EXPECT_FALSE(pulse.IsActive());

    float there = 0.0f;
    int forward = 0;
    Sequence yoyo = Sequence::Create(TweenOwner::Detached());
    // The second loop runs backwards, so at 1.5 s the value is down to 0.5 and at 2 s it is back
    // at 0. The callback at the turning point fires once, not again on the way back.
    yoyo.Append(TweenClock::Linear(there, 1.0f, 1.0f))
        .AppendCallback([&] { ++forward; })
        .SetLoops(2, LoopType::Yoyo);
    clock.Step(90);
    EXPECT_NEAR(there, 0.5f, 1e-3f);
    clock.Step(40);
    EXPECT_EQ(there, 0.0f);
    EXPECT_EQ(forward, 1);
}

struct TargetCase {
    const char* name;
    bool destroyed;
    Log expected;
};

TEST(SequenceTimelineTest, KillingATargetSparesTheSequenceAroundIt) {
    const TargetCase cases[] = {
        {"killed by target", false, {"own kill", "sequence end"}},
        {"target destroyed", true, {"sequence end"}},
    };
    for (const TargetCase& c : cases) {
        TweenClock clock;
        float own = 0.0f, nested = 0.0f, other = 0.0f;
        Tween bound = TweenClock::Linear(own, 1.0f, 1.0f)
                          .OnComplete([&] { clock.log.push_back("own complete"); })
                          .OnKill([&] { clock.log.push_back("own kill"); });
        clock.runner().SetTarget(bound.id(), 42);
        Tween step = TweenClock::Linear(nested, 1.0f, 1.0f).OnComplete([&] {
            clock.log.push_back("nested complete");
        });
        // The target is set before the step joins the sequence and still counts afterwards, so the
        // count below includes both the standalone tween and the nested one.
        clock.runner().SetTarget(step.id(), 42);
        Sequence seq = Sequence::Create(TweenOwner::Detached());
        seq.Append(step).Join(TweenClock::Linear(other, 1.0f, 1.0f)).AppendCallback([&] {
            clock.log.push_back("sequence end");
        });
        EXPECT_EQ(clock.runner().CountTarget(42), 2);
        clock.Step(30);
        // The second argument tells whether the target is gone. If so, the tween's kill callback
        // stays silent; otherwise it runs. Completion callbacks do not fire in either case.
        clock.runner().KillTarget(42, c.destroyed);
        const float ownThen = own, nestedThen = nested;
        // 70 frames in total exceed the 1 s steps. The untouched neighbour finishes and the
        // sequence's final callback fires, while both killed values stay where they were at frame
        // 30.
        clock.Step(40);
        EXPECT_EQ(clock.log, c.expected) << c.name;
        EXPECT_EQ(own, ownThen) << c.name;
        EXPECT_EQ(nested, nestedThen) << c.name;
        EXPECT_EQ(other, 1.0f) << c.name;
        EXPECT_FALSE(bound.IsActive()) << c.name;
        EXPECT_EQ(clock.runner().CountTarget(42), 0) << c.name;
    }
}

}  // namespace
}  // namespace engine
