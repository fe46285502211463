/*
 * Builds the seven-day login reward popup under a parent node and fills the fields of a popup
 * component that the caller already owns. Build makes the dimmed root and panel, then the row of
 * day cards, the claim button with its two alternative captions, and the countdown. It then hands
 * over the entry template and icons, and gives the reward table to the game's cash object. The
 * cards come without rewards: each has an empty column for clones of the entry template. Control
 * returns through the button callbacks, which call the popup directly.
 */
#include "game/scene/DailyLoginBuilder.h"

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/localization/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/day/GameManager.h"
#include "game/panels/DailyLoginUI.h"
#include "game/scene/SceneBuilder.h"
#include "game/scene/SceneSprites.h"

namespace game {

namespace {

constexpr engine::Vector2 kCardSize{176, 240};
// Cards are 176 wide, so this step leaves a gap of 14; seven of them span 6 * 190 + 176 = 1316,
// inside the 1360-wide row.
constexpr float kCardStep = 190;

// One reward entry: the kind's icon with the amount under it; the popup sets both.
engine::Prefab RewardEntry(std::shared_ptr<engine::Font> font) {
    // The font is captured by value, so the template keeps it alive for clones made long after the
    // build.
    return {"LoginReward", [font](engine::Object& root) {
                root.transform().SetSizeDelta({160, 56});
                auto* element = root.AddComponent<engine::LayoutElement>();
                element->SetPreferredHeight(56);
                engine::Object* icon = engine::Object::Create("Icon", &root);
                icon->transform().SetAnchorMin({0.5f, 1});
                icon->transform().SetAnchorMax({0.5f, 1});
                icon->transform().SetPivot({0.5f, 1});
                icon->transform().SetSizeDelta({34, 34});
                icon->AddComponent<engine::Image>()->SetRaycastTarget(false);
                engine::Object* amount = engine::Object::Create("Amount", &root);
                amount->transform().SetAnchorMin({0, 0});
                amount->transform().SetAnchorMax({1, 0});
                amount->transform().SetPivot({0.5f, 0});
                amount->transform().SetSizeDelta({0, 24});
                auto* text = amount->AddComponent<engine::Text>();
                if (font) text->SetFont(font);
                text->SetFontSize(24);
                text->SetColor(SceneBuilder::kInk);
                text->SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
                text->SetEnableWordWrapping(false);
                // With wrapping off, a long amount shrinks from 24 down to 14 instead of breaking
                // onto a second line.
                text->SetAutoSizeRange(14, 24);
                text->SetEnableAutoSizing(true);
                text->SetRaycastTarget(false);
            }};
}

DailyLoginCardUI BuildCard(SceneBuilder& builder, engine::Object& row, int day) {
    // Day is zero-based and day 3 is the middle card: day 0 lands at -570, day 3 at 0 and day 6 at
    // 570.
    const float x = (static_cast<float>(day) - 3) * kCardStep;
    engine::Object* card =
        builder.Node("Day" + std::to_string(day + 1), &row, Place::At({0.5f, 0.5f}, {x, 0}, kCardSize));
    DailyLoginCardUI out;
    out.lockedBox = &builder.Picture("Locked", card, Place::Fill(), "ui/daily_card")->gameObject();
    builder.Picture("Padlock", out.lockedBox, Place::At({0.5f, 0}, {0, 22}, {52, 52}), "ui/padlock");
    // A child of the locked box, so hiding that box hides this too; it comes after the padlock and
    // is drawn over it.
    out.todayBox =
        &builder.Picture("Today", out.lockedBox, Place::Fill(), "ui/daily_card_today")->gameObject();
    out.unblockedBox =
        &builder.Picture("Claimed", card, Place::Fill(), "ui/daily_card_claimed")->gameObject();

    // Made after the boxes, so the label stays on top whichever of them is showing.
    TextStyle label;
    label.size = 30;
    label.bold = true;
    label.fitOneLine = true;
    engine::Text* dayText = builder.Term("DayLabel", card, Place::Between({0, 1}, {1, 1}, 12, -52, 12, 8),
                                         "DailyLogin/Day", label);
    SceneBuilder::LocaliserOf(*dayText)->SetParameter("DAY_COUNT", std::to_string(day + 1));

    // The insets leave a column 156 wide. It sets the entries' width, overriding the template's
    // 160, but leaves their height at the template's own 56.
    out.cardsRewardContentRectTransform = builder.Node("Rewards", card, Place::Fill(10, 74, 10, 54));
    auto* column = out.cardsRewardContentRectTransform->AddComponent<engine::VerticalLayoutGroup>();
    column->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    column->SetSpacing(2);
    column->SetChildControlHeight(false);
    column->SetChildControlWidth(true);
    column->SetChildForceExpandWidth(true);
    column->SetChildForceExpandHeight(false);
    return out;
}

}  // namespace

// One list per day, in card order, so the count must match the seven cards Build makes. Cash is a
// whole amount, while boosts and discounts are fractions; the last two days give two rewards each.
std::vector<CheckInRewardsList> DailyLoginBuilder::LoginRewards() {
    using T = LoginRewardType;
    return {
        {{{T::Cash, 100}}},
        {{{T::Cash, 150}}},
        {{{T::TipBoost, 0.15f}}},
        {{{T::Cash, 250}}},
        {{{T::ShopDiscount, 0.1f}}},
        {{{T::Cash, 400}, {T::TipBoost, 0.2f}}},
        {{{T::Cash, 1500}, {T::ShopDiscount, 0.2f}}},
    };
}

DailyLoginBuilder::Objects DailyLoginBuilder::Build(SceneBuilder& builder, engine::Object& parent,
                                                    engine::Object* newDayScreen, DailyLoginUI& popup,
                                                    GameManager& game) {
    Objects out;
    // The button callbacks copy this pointer and run after Build has returned, so the popup must
    // outlive the buttons.
    DailyLoginUI* ui = &popup;
    engine::Object* root = builder.Node("DailyLogin", &parent, Place::Fill());
    out.popup = SceneBuilder::Group(*root, 0, false);
    out.popup->SetInteractable(false);
    builder.Tint("Dim", root, Place::Fill(), {0.1f, 0.06f, 0.03f, 0.6f})->SetRaycastTarget(true);
    engine::Object* panel =
        &builder.Picture("Panel", root, Place::At({0.5f, 0.5f}, {0, -50}, {1400, 780}), "ui/panel")
             ->gameObject();
    engine::Image* ribbon = builder.Picture(
        "Ribbon", panel, Place::At({0.5f, 1}, {0.5f, 0.5f}, {0, -20}, {640, 120}), "ui/panel_dark");
    builder.Term("Title", &ribbon->gameObject(), Place::Fill(30, 12, 30, 8), "DailyLogin/Title",
                 SceneBuilder::CaptionStyle(54));
    builder.Button("DailyLoginCloseButton", panel, Place::At({1, 1}, {-28, -28}, {92, 92}), "ui/button_close",
                   [ui] { ui->CloseDailyLogin(); });

    engine::Object* row = builder.Node("Days", panel, Place::At({0.5f, 0.5f}, {0, 50}, {1360, 250}));
    // Emptied first so that a card's index is its day, even if the popup already held cards.
    popup.rewardCards.clear();
    for (int day = 0; day < 7; ++day) popup.rewardCards.push_back(BuildCard(builder, *row, day));

    const Place buttonPlace = Place::At({0.5f, 0}, {0, 70}, {460, 104});
    // Has no callback or caption of its own. Both captions below use this same place, so they
    // would overlap if their two nodes were shown together.
    popup.claimAndCloseButton = builder.Button("ClaimButton", panel, buttonPlace, "ui/button_primary", {});
    popup.claimRewardGameObject = builder.Node("ClaimPrompt", panel, Place::Fill());
    builder.Term("Caption", popup.claimRewardGameObject, buttonPlace, "DailyLogin/Claim",
                 SceneBuilder::CaptionStyle(44));
    popup.nextRewardTimerGameObject = builder.Node("NextRewardTimer", panel, Place::Fill());
    builder.Term("Caption", popup.nextRewardTimerGameObject, buttonPlace, "DailyLogin/Close",
                 SceneBuilder::CaptionStyle(44));
    // The label ends 10 left of the panel's middle and the countdown starts 10 right of it, so the
    // pair reads as one line whatever the text lengths.
    TextStyle timer;
    timer.size = 36;
    timer.horizontal = engine::HorizontalAlignment::Right;
    builder.Term("NextRewardLabel", popup.nextRewardTimerGameObject,
                 Place::At({0.5f, 0}, {1, 0.5f}, {-10, 200}, {520, 60}), "DailyLogin/NextReward", timer);
    timer.horizontal = engine::HorizontalAlignment::Left;
    timer.bold = true;
    popup.nextRewardTimerCountDown =
        builder.Label("Countdown", popup.nextRewardTimerGameObject,
                      Place::At({0.5f, 0}, {0, 0.5f}, {10, 200}, {320, 60}), "", timer);

    popup.canvasGroup = out.popup;
    popup.loginRewardCardPrefab = RewardEntry(builder.boldFont());
    SceneSprites& sprites = builder.sprites();
    // The list carries no keys, so position alone tells which kind a picture belongs to: cash,
    // discount, tip boost.
    popup.rewardTypeSprite = {sprites.Get("ui/reward_cash"), sprites.Get("ui/reward_discount"),
                              sprites.Get("ui/reward_tip_boost")};
    game.Cash().SetLoginRewards(LoginRewards());

    // Without a new-day screen the popup is still built in full, just with no button here to open
    // it.
    if (newDayScreen != nullptr) {
        out.openButton = builder.Button("DailyRewardButton", newDayScreen,
                                        Place::At({0, 0.5f}, {120, 0}, {150, 150}), "ui/reward_chest", [ui] {
                                            // Looked up at each tap; if there is no game manager
                                            // only the sound is skipped and the popup still opens.
                                            if (GameManager* g = GameManager::Instance()) g->ButtonTapSFX();
                                            ui->OpenDailyLogin();
                                        });
    }
    return out;
}

}  // namespace game
