// The intro comic: it fades in, turns a frame per tap (each of the first ten with its own sound), fades
// out after the last and only then marks its page seen and runs the day on; a seen page opens again only
// from the rewatch button, which replays the seen pages alone and gives the counter its sounds back.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/localization/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/day/DayFixture.h"
#include "game/panels/ComicPanel.h"

namespace game {
namespace {

class ComicPanelTest : public testing::DayFixture {
protected:
    void SetUp() override {
        DayFixture::SetUp();
        comic = ComicPanel::Instance();
        engine::Object* root = engine::Object::Create("Comic", canvas);
        comic->canvasGroup = root->AddComponent<engine::CanvasGroup>();
        engine::Object* frame = engine::Object::Create("Frame", root);
        comic->frameCanvasGroup = frame->AddComponent<engine::CanvasGroup>();
        comic->currentFrameImage = frame->AddComponent<engine::Image>();
        engine::Object* text = engine::Object::Create("Narration", root);
        comic->frameText = text->AddComponent<engine::Text>();
        comic->frameTextLocalize = text->AddComponent<engine::LocalizedText>();
        comic->rewatchButton = engine::Object::Create("Rewatch", canvas)->AddComponent<engine::Button>();
        Frames(3);
        Data().comicData.seenComicPages.clear();
        headless.Step();
    }
    void Frames(int count) {
        comic->comicFrames.clear();
        for (int n = 1; n <= count; ++n) {
            comic->comicFrames.push_back(
                {"ui/comic_frame_" + std::to_string(n), "Comic/Frame" + std::to_string(n)});
        }
    }
    void Seconds(float s) { headless.Step(static_cast<int>(s * 60 + 0.5f)); }
    int Played(const std::string& sound) {
        const auto lines = headless.log().Texts(engine::LogLevel::Info);
        return static_cast<int>(std::count(lines.begin(), lines.end(), "PlaySound: " + sound));
    }
    float AmbientDecibels() {
        float db = 0;
        audio.mixer().GetFloat(SoundManager::MIXER_AMBIENT_VOLUME, db);
        return db;
    }
    std::string Term() { return comic->frameTextLocalize->term(); }
    size_t Seen() { return Data().comicData.seenComicPages.size(); }

    ComicPanel* comic = nullptr;
    int finished = 0;
};

TEST_F(ComicPanelTest, PlaysOnceFrameByFrameAndMarksThePageWhenItHasFadedOut) {
    EXPECT_FALSE(comic->rewatchButton->interactable());
    comic->OpenComicPanel(ComicPage::IntroductionToGameErbilCity, [this] { ++finished; });
    EXPECT_TRUE(comic->IsOpen());
    Seconds(0.7f);  // the fade in, then the first frame's cross-fade
    EXPECT_EQ(comic->state, ComicPanel::ComicState::WaitingForInput);
    EXPECT_EQ(Term(), "Comic/Frame1");
    EXPECT_EQ(comic->currentFrameImage->sprite()->id, "ui/comic_frame_1");
    for (int n = 2; n <= 3; ++n) {
        comic->TapOnComicPage();
        Seconds(0.35f);
        EXPECT_EQ(Term(), "Comic/Frame" + std::to_string(n));
        EXPECT_EQ(Played("Frame" + std::to_string(n)), 1);
    }
    comic->TapOnComicPage();  // past the last frame
    EXPECT_EQ(comic->state, ComicPanel::ComicState::Closing);
    Seconds(0.3f);
    EXPECT_EQ(Seen(), 0u) << "marked only once the fade-out is over";
    EXPECT_EQ(finished, 0);
    Seconds(0.1f);
    EXPECT_FALSE(comic->IsOpen());
    EXPECT_EQ(finished, 1);
    ASSERT_EQ(Seen(), 1u);
    EXPECT_TRUE(comic->rewatchButton->interactable());
    EXPECT_FALSE(comic->canvasGroup->blocksRaycasts());

    // A seen page does not open again for the day start, nor run its action.
    comic->OpenComicPanel(ComicPage::IntroductionToGameErbilCity, [this] { ++finished; });
    EXPECT_FALSE(comic->IsOpen());
    Seconds(1);
    EXPECT_EQ(finished, 1);
}

TEST_F(ComicPanelTest, ATapDuringACrossFadeStartsTheNextFrameAtOnce) {
    comic->OpenComicPanel(ComicPage::IntroductionToGameErbilCity, {});
    Seconds(0.45f);  // into the first frame's cross-fade
    EXPECT_EQ(comic->state, ComicPanel::ComicState::TransitioningFrame);
    comic->TapOnComicPage();
    comic->TapOnComicPage();
    EXPECT_EQ(comic->comicFrameIndex, 2);
    Seconds(0.35f);
    EXPECT_EQ(Term(), "Comic/Frame3");
    EXPECT_EQ(comic->state, ComicPanel::ComicState::WaitingForInput);
}

TEST_F(ComicPanelTest, OnlyTheFirstTenFramesHaveASoundAndNoFramesStillMarksThePage) {
    struct Case {
        int frames;
        int frame10Sounds;  // Frame10 is the tenth frame's only
    } cases[] = {{11, 1}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        Data().comicData.seenComicPages.clear();
        Frames(c.frames);
        const int before = Played("Frame10");
        comic->OpenComicPanel(ComicPage::IntroductionToGameErbilCity, [this] { ++finished; });
        Seconds(0.7f);
        for (int tap = 0; tap < c.frames; ++tap) {
            comic->TapOnComicPage();
            Seconds(0.35f);
        }
        Seconds(0.5f);
        EXPECT_FALSE(comic->IsOpen());
        EXPECT_EQ(Played("Frame10") - before, c.frame10Sounds);
        EXPECT_EQ(Seen(), 1u);
    }
    EXPECT_EQ(finished, 2);
}

TEST_F(ComicPanelTest, RewatchReplaysOnlySeenPagesAndRestoresTheCounterSounds) {
    comic->OnRewatchButtonClicked();  // nothing seen yet: only the two sound profiles
    EXPECT_FALSE(comic->IsOpen());
    const float counterDb = AmbientDecibels();

    Data().comicData.seenComicPages.push_back(ComicPage::IntroductionToGameErbilCity);
    comic->OnRewatchButtonClicked();
    EXPECT_TRUE(comic->IsOpen());
    EXPECT_LT(AmbientDecibels(), counterDb) << "the comics' profile: no street noise";
    Seconds(0.7f);
    EXPECT_EQ(Term(), "Comic/Frame1");
    for (int tap = 0; tap < 3; ++tap) {
        comic->TapOnComicPage();
        Seconds(0.35f);
    }
    Seconds(0.5f);
    EXPECT_FALSE(comic->IsOpen());
    EXPECT_EQ(Seen(), 1u) << "a rewatch adds nothing";
    EXPECT_FLOAT_EQ(AmbientDecibels(), counterDb);
}

}  // namespace
}  // namespace game
