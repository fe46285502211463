/*
 * Lays out the end-of-day results on a standard card and connects them to the panel that fills
 * them in. Build creates the screen and its card, then the stars, the totals and the button,
 * collecting a pointer to each in Objects. Wire copies those pointers into the panel, so it has to
 * run after the widgets exist. The widgets start with placeholder content: the stars at zero alpha
 * and the totals at 0.00.
 */
#include "game/scene/EndOfDayScreenBuilder.h"

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/panels/EndOfDayPanel.h"
#include "game/scene/GameAction.h"
#include "game/scene/SceneBuilder.h"
#include "game/screens/AnimatedPanel.h"

namespace game {

namespace {

using Objects = EndOfDayScreenBuilder::Objects;

// One line of the totals: the node's name, the localisation term of its label, and the member of
// Objects that receives the value's text. The member pointer lets one loop fill four different
// fields.
struct Row {
    const char* name;
    const char* term;
    engine::Text* Objects::*field;
};

constexpr Row kRows[] = {{"Sales", "EndOfDay/Sales", &Objects::sales},
                         {"Tips", "EndOfDay/Tips", &Objects::tips},
                         {"SuppliesCost", "EndOfDay/SuppliesCost", &Objects::suppliesCost},
                         {"NetIncome", "EndOfDay/NetIncome", &Objects::netIncome}};

void BuildStars(SceneBuilder& builder, engine::Object& card, Objects& out) {
    for (int i = 0; i < EndOfDayScreenBuilder::kStars; ++i) {
        // Centres the three stars on the card: i = 0, 1, 2 gives x = -120, 0, 120. The 1.0f is the
        // middle index, so it has to change along with kStars.
        const float x = (static_cast<float>(i) - 1.0f) * 120.0f;
        const float y = i == 1 ? 20.0f : 0.0f;  // the middle star stands a little higher
        engine::Image* slot =
            builder.Picture("StarSlot", &card, Place::At({0.5f, 0.76f}, {x, y}, {100, 100}), "ui/star_empty");
        // The star is a child of its empty slot and covers it exactly, so the slot still shows
        // while the star's own group is at alpha 0.
        engine::Image* star = builder.Picture("Star", &slot->gameObject(),
                                              Place::At({0.5f, 0.5f}, {0, 0}, {100, 100}), "ui/star");
        out.stars[i] = &star->gameObject().transform();
        out.starGroups[i] = SceneBuilder::Group(star->gameObject(), 0, false);
    }
}

void BuildTotals(SceneBuilder& builder, engine::Object& card, Objects& out) {
    TextStyle label;
    label.size = 36;
    label.horizontal = engine::HorizontalAlignment::Left;
    TextStyle value = label;
    value.bold = true;
    value.horizontal = engine::HorizontalAlignment::Right;
    float y = 0.62f;
    for (const Row& row : kRows) {
        engine::Object* line =
            builder.Node(row.name, &card, Place::Between({0, y}, {1, y}, 90, -20, 90, -20));
        builder.Term("Label", line, Place::Between({0, 0}, {0.55f, 1}), row.term, label);
        out.*row.field = builder.Label("Value", line, Place::Between({0.55f, 0}, {1, 1}), " 0.00", value);
        y -= 0.07f;
    }
}

}  // namespace

void EndOfDayScreenBuilder::Wire(const Objects& screen, EndOfDayPanel& panel) {
    panel.salesText = screen.sales;
    panel.tipsText = screen.tips;
    panel.suppliesCostText = screen.suppliesCost;
    panel.netIncome = screen.netIncome;
    if (screen.prepareButton != nullptr) {
        // The caption is taken to be the button's first child. If it is absent or has no Text, the
        // panel's caption field is left as it was.
        if (engine::Object* caption = screen.prepareButton->gameObject().GetChild(0)) {
            if (auto* text = caption->GetComponent<engine::Text>()) {
                panel.prepareForNextDayButtonText = SceneBuilder::LocaliserOf(*text);
            }
        }
    }
    panel.starRectTransforms.assign(std::begin(screen.stars), std::end(screen.stars));
    panel.starCanvasGroups.assign(std::begin(screen.starGroups), std::end(screen.starGroups));
}

EndOfDayScreenBuilder::Objects EndOfDayScreenBuilder::Build(SceneBuilder& builder, engine::Object& parent) {
    Objects out;
    out.panel = builder.Screen("EndOfDay", &parent, ScreenID::EndOfDay);
    engine::Object* card = builder.Card(out.panel->gameObject(), "EndOfDay/Title");
    // The results take the place of the card's picture.
    for (int i = 0; i < card->childCount(); ++i) {
        // The picture is found by its node name and only deactivated, so the card keeps its child.
        if (card->GetChild(i)->name() == "Glass") card->GetChild(i)->SetActive(false);
    }
    BuildStars(builder, *card, out);
    BuildTotals(builder, *card, out);
    out.prepareButton = builder.CardButton(*card, "PrepareButton", OnGame([](GameManager& g) {
        g.ButtonTapSFX();
        if (EndOfDayPanel* panel = EndOfDayPanel::Instance()) {
            panel->OnPrepareButtonTapped();
        }
    }),
                                           "EndOfDay/PrepareForNextDay");
    // Without a panel instance at this point nothing is wired, and the caller has to pass the
    // returned objects to Wire.
    if (EndOfDayPanel* panel = EndOfDayPanel::Instance()) Wire(out, *panel);
    return out;
}

}  // namespace game
