// The rival's talk on a story day: each line types over two seconds with at most one character sound a
// frame, a tap completes the line being typed, the next tap types the next line, the tap after the last
// line closes the bubble, and only then does the customer show its order and the day's clock start. A
// city and day without a dialogue (or one with no lines, which the customer would wait on for ever) lets
// the first customer order at once.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "game/customers/CounterFixture.h"
#include "game/customers/SpeechBubble.h"

namespace game::testing {
namespace {

class SpeechBubbleTest : public CounterFixture {
public:
    void Talk(std::vector<LocalizationTerm> lines) {
        dialogues.dialogueCollections = {{Location::Erbil, 1, std::move(lines)}};
    }
    // The day's first customer arrives anew (the day started once; whoever stood there is sent away).
    void ArriveFirst() {
        if (manager->customerDataQueue.empty() && game->Totals().customersGenerated == 0) RunDay();
        game->SetTimeProgressing(true);  // so sending them away does not close the day
        for (CustomerController* customer : std::vector(manager->customerDataQueue))
            manager->CleanCustomer(*customer);
        game->Totals().customersGenerated = 0;
        game->SetTimeProgressing(false);
        ASSERT_NE(manager->CreateCustomerInSlot(LookOf("rival")), nullptr);
        Seconds(0.6f);
    }
    SpeechBubble& Bubble() { return *First().speechBubble; }
    int Visible() { return Bubble().bubbleText->maxVisibleCharacters(); }
    int Length() { return Bubble().bubbleText->characterCount(); }
    bool AllVisible() { return Visible() < 0 || Visible() >= Length(); }
    bool Tap() {
        engine::PointerEventData pointer;
        First().OnPointerDown(pointer);
        return !First().decreaseSatisfaction;  // still talking
    }
    bool OrderShown() {
        return First().decreaseSatisfaction && game->isTimeProgressing() &&
               First().orderCardBubble->transform().localScale().x > 0;
    }
    size_t Sounds() {
        const auto lines = headless.log().Texts(engine::LogLevel::Info);
        return static_cast<size_t>(
            std::count(lines.begin(), lines.end(), "No empty audio source found for SFX"));
    }
};

TEST_F(SpeechBubbleTest, ALineTypesInTwoSecondsWithAtMostOneSoundAFrame) {
    struct Case {
        const char* name;
        std::string line;
    } cases[] = {{"short", "Story/Hi"}, {"very long", "Story/" + std::string(400, 'a')}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Talk({c.line});
        ArriveFirst();
        Bubble().Show();  // from its first character now
        EXPECT_EQ(Visible(), 0);
        size_t before = Sounds();
        for (int frame = 0; frame < 114; ++frame) {  // 1.9 s
            headless.Step();
            EXPECT_LE(Sounds() - before, 1u) << "frame " << frame;
            before = Sounds();
        }
        EXPECT_FALSE(AllVisible());
        EXPECT_GE(Visible(), Length() * 9 / 10);
        Seconds(0.15f);
        EXPECT_TRUE(AllVisible());
    }
}

TEST_F(SpeechBubbleTest, TapsCompleteAdvanceAndCloseThenTheOrderAndTheClockFollow) {
    Talk({"Story/One", "Story/Two"});
    ArriveFirst();  // line 1 is typing
    EXPECT_FALSE(OrderShown());
    struct Step {
        const char* tap;
        float waitBefore;
        bool talking;   // after the tap
        bool complete;  // the line shown in full after the tap
    } steps[] = {
        {"completes line 1", 0, true, true},
        {"types line 2 from its start", 30, true, false},  // nobody waits on a talker: no drain, no clock
        {"completes line 2", 0.1f, true, true},
        {"closes the bubble", 0.1f, false, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.tap);
        Seconds(s.waitBefore);
        if (s.talking) {
            EXPECT_FLOAT_EQ(First().patienceMeter, 1);
            EXPECT_FALSE(game->isTimeProgressing());
        }
        EXPECT_EQ(Tap(), s.talking);
        EXPECT_EQ(AllVisible(), s.complete);
        if (s.talking) {
            EXPECT_FALSE(OrderShown());
        }
    }
    EXPECT_EQ(Bubble().bubbleTextLocalize->term(), "Story/Two");
    Seconds(0.4f);
    EXPECT_EQ(Bubble().transform().localScale().x, 0);
    EXPECT_TRUE(OrderShown());
    EXPECT_FALSE(Bubble().IsDialogueRemaining());
}

TEST_F(SpeechBubbleTest, WithoutADialogueTheFirstCustomerOrdersAtOnce) {
    struct Case {
        const char* name;
        std::vector<DialogueCollection> collections;
        bool warns;
    } cases[] = {
        {"no collection", {}, false},
        {"another day's", {{Location::Erbil, 2, {"Story/One"}}}, false},
        {"one without lines", {{Location::Erbil, 1, {}}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogues.dialogueCollections = c.collections;
        const size_t warnings = headless.log().Texts(engine::LogLevel::Warning).size();
        ArriveFirst();
        EXPECT_TRUE(OrderShown());
        EXPECT_EQ(Bubble().transform().localScale().x, 0);
        const auto all = headless.log().Texts(engine::LogLevel::Warning);
        const auto said =
            std::count_if(all.begin() + static_cast<long>(warnings), all.end(),
                          [](const std::string& w) { return w.rfind("SpeechBubble:", 0) == 0; });
        EXPECT_EQ(said, c.warns ? 1 : 0);
    }
}

}  // namespace
}  // namespace game::testing
