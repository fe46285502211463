/*
 * Creates the in-game HUD: the cash pill, the clock with its day badge and the pause button, each
 * wrapped in a UIElement that lists the screens it belongs to. Build lays out the widgets,
 * collects them in Objects and finally calls Wire, which hands the texts to the game manager's
 * clock and cash. The floating cash text is a shared template whose font is kept apart from it,
 * and Build sets that font first.
 */
#include "game/scene/HudBuilder.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/RectTransform.h"
#include "engine/text/Font.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "game/day/ClockHands.h"
#include "game/day/GameManager.h"
#include "game/scene/GameAction.h"
#include "game/scene/SceneBuilder.h"
#include "game/screens/UIElement.h"

namespace game {

namespace {

using engine::Vector2;

// Everything above the top edge is out of sight at every supported aspect.
constexpr Vector2 kHiddenAbove{0, 260};

// A HUD element resting at `rest`, sliding up out of view to hide.
UIElement* MakeElement(engine::Object& object, Vector2 rest, std::vector<ScreenID> screens) {
    // The one table entry is for any screen and repeats the rest position and offset that also go
    // into the element's plain fields, so the two always agree here.
    return HudBuilder::Element(object, UIElementState::Hidden, std::move(screens),
                               {UIPosition{ScreenID::Any, rest, kHiddenAbove}}, rest, kHiddenAbove);
}

// Returned by value, so each label can change its own copy, as the day badge does with colour and
// shadow.
TextStyle PillText(float size) {
    TextStyle style;
    style.size = size;
    style.bold = true;
    style.shadow = true;
    style.color = SceneBuilder::kCream;
    return style;
}

}  // namespace

// Turns an object into a UIElement with the given start state, screens and positions. MakeElement
// uses it for the pieces of this HUD.
UIElement* HudBuilder::Element(engine::Object& object, UIElementState state, std::vector<ScreenID> screens,
                               std::vector<UIPosition> table, Vector2 visible, Vector2 offset) {
    SceneBuilder::Group(object, 1, true);
    auto* element = object.AddComponent<UIElement>();
    // Reset comes before the assignments so that it cannot undo them.
    element->Reset();
    element->state = state;
    element->visibleInScreen = std::move(screens);
    element->visibleAnchorPosition = visible;
    element->invisibleAnchorPositionOffset = offset;
    element->uIPositions = std::move(table);
    return element;
}

// Needs a filled Objects, since the pointers are passed on as they are. Build therefore calls it
// last.
void HudBuilder::Wire(const Objects& hud, GameManager& game) {
    game.Clock().SetTexts(hud.timeText, hud.calendarDateText);
    game.Cash().SetDisplay(hud.cashText, hud.cashRectTransform);
    game.Cash().SetFloatingText(hud.cashParticlePrefab, hud.canvas);
}

HudBuilder::Objects HudBuilder::Build(SceneBuilder& builder, engine::Object& parent, GameManager& game) {
    Objects out;
    // Set before the cash display receives the template, so that the first floating text already
    // finds the bold font.
    CashParticleFont() = builder.boldFont();
    engine::Object* hud = builder.Node("HUD", &parent, Place::Fill());

    // Cash: top left, on every screen of a day and between days.
    const Vector2 cashRest{40, -30};
    // Anchor and pivot are both the top-left corner, so cashRest is simply the gap to it: 40 in
    // from the left and 30 down.
    engine::Object* cash = builder.Node("Cash", hud, Place::At({0, 1}, {0, 1}, cashRest, {380, 100}));
    builder.AddImage(*cash, "ui/hud_pill")->SetRaycastTarget(false);
    // The coin is slightly taller than the pill. Centred at 44 and 104 wide, it ends at x = 96,
    // and the text begins at 104, which leaves 8 units between them.
    builder.Picture("Coin", cash, Place::At({0, 0.5f}, {0.5f, 0.5f}, {44, 2}, {104, 104}), "ui/cash");
    TextStyle amount = PillText(52);
    amount.horizontal = engine::HorizontalAlignment::Right;
    out.cashText = builder.Label("CashText", cash, Place::Fill(104, 6, 34, 0), "500", amount);
    out.cashRectTransform = &cash->transform();
    out.cash = MakeElement(*cash, cashRest,
                           {ScreenID::NewDay, ScreenID::Customer, ScreenID::Preparation, ScreenID::EndOfDay});

    // Clock: top middle, while a day runs.
    const Vector2 clockRest{0, -30};
    engine::Object* clock =
        builder.Node("Clock", hud, Place::At({0.5f, 1}, {0.5f, 1}, clockRest, {420, 100}));
    builder.AddImage(*clock, "ui/hud_pill")->SetRaycastTarget(false);
    engine::Object* dial =
        &builder
             .Picture("Dial", clock, Place::At({0, 0.5f}, {0.5f, 0.5f}, {44, 0}, {96, 96}), "ui/hud_clock")
             ->gameObject();
    // The hands turn about the dial's centre: the hand sprite's pivot is its canvas centre. The hour hand
    // is the shorter, darker one.
    auto* hands = dial->AddComponent<ClockHands>();
    hands->hourHand = &builder
                           .Picture("HourHand", dial, Place::At({0.5f, 0.5f}, {0, 0}, {66, 66}),
                                    "ui/hud_clock_hand", {0.55f, 0.4f, 0.36f, 1})
                           ->transform();
    // Created after the hour hand, so it is drawn over it. Both use the same sprite and differ in
    // size and tint.
    hands->minuteHand =
        &builder.Picture("MinuteHand", dial, Place::At({0.5f, 0.5f}, {0, 0}, {94, 94}), "ui/hud_clock_hand")
             ->transform();
    // The insets keep the time clear of its neighbours: the dial ends at x = 92 and the text
    // starts at 96, while the badge reaches 102 in from the right edge and the text stops at 120.
    out.timeText = builder.Label("TimeText", clock, Place::Fill(96, 6, 120, 0), "07:30", PillText(52));
    engine::Image* badge = builder.Picture(
        "DayBadge", clock, Place::At({1, 0.5f}, {0.5f, 0.5f}, {-56, 0}, {92, 92}), "ui/calendar_cell");
    TextStyle dayLabel = PillText(22);
    dayLabel.color = SceneBuilder::kInk;
    dayLabel.shadow = false;
    // The word is translated and its length varies, while the strip inside the badge is only 76
    // wide and 26 high.
    dayLabel.fitOneLine = true;
    builder.Term("DayLabel", &badge->gameObject(), Place::Between({0, 1}, {1, 1}, 8, -34, 8, 8), "Hud/Day",
                 dayLabel);
    TextStyle day = PillText(40);
    day.color = SceneBuilder::kInk;
    day.shadow = false;
    // The number takes the lower part of the badge: the top inset of 30 leaves room for the label,
    // and 54 of the 92 units remain in height.
    out.calendarDateText = builder.Label("DayText", &badge->gameObject(), Place::Fill(0, 8, 0, 30), "1", day);
    out.clock = MakeElement(*clock, clockRest, {ScreenID::Customer, ScreenID::Preparation});

    // Pause: top right, wherever a day can be paused.
    const Vector2 pauseRest{-36, -24};
    // Anchor and pivot are the top-right corner, so both parts of pauseRest are negative: 36 in
    // from the right and 24 down.
    out.pauseButton = builder.Button("PauseButton", hud, Place::At({1, 1}, {1, 1}, pauseRest, {116, 116}),
                                     "ui/button_pause", OnGame([](GameManager& g) {
                                         g.ButtonTapSFX();
                                         g.OpenMenu();
                                     }));
    out.pause = MakeElement(out.pauseButton->gameObject(), pauseRest,
                            {ScreenID::NewDay, ScreenID::Customer, ScreenID::Preparation});
    out.cashParticlePrefab = &CashParticlePrefab();
    // The floating texts get the HUD's parent as their canvas and not the HUD node.
    out.canvas = &parent.transform();
    Wire(out, game);
    return out;
}

// Returns a reference to a function-local static, so Build can replace the font. The template is
// made only once, and keeping the font outside it lets a later Build supply a new one.
std::shared_ptr<engine::Font>& HudBuilder::CashParticleFont() {
    static std::shared_ptr<engine::Font> font;
    return font;
}

const engine::Prefab& HudBuilder::CashParticlePrefab() {
    // The function runs for each copy that is made and captures nothing, so the template holds no
    // pointer into a scene.
    static const engine::Prefab prefab{"CashParticle", [](engine::Object& root) {
                                           root.transform().SetSizeDelta({360, 80});
                                           auto* text = root.AddComponent<engine::Text>();
                                           text->SetFontSize(54);
                                           text->SetAlignment(engine::HorizontalAlignment::Center,
                                                              engine::VerticalAlignment::Middle);
                                           text->SetRaycastTarget(false);
                                           // With no font set, the text keeps the one it was
                                           // created with.
                                           if (CashParticleFont()) text->SetFont(CashParticleFont());
                                           auto* shadow = root.AddComponent<engine::Shadow>();
                                           shadow->SetEffectColor({0.16f, 0.09f, 0.05f, 0.7f});
                                           shadow->SetEffectDistance({2, -3});
                                           SceneBuilder::Group(root, 1, false);
                                       }};
    return prefab;
}

}  // namespace game
