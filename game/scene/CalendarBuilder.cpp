/*
 * Builds the calendar popup and the button that opens it, and connects both to the CalendarPanel
 * component. Build makes the dimmed layer, the card with its header, the day grid and the two
 * buttons, filling the panel's fields on the way. The day cells are not made here: DayCell returns
 * a recipe that the panel keeps as datePrefab. That recipe runs after Build has returned, so it
 * may capture only what outlives the builder.
 */
#include "game/scene/CalendarBuilder.h"

#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/text/Font.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/day/CalendarManager.h"
#include "game/panels/CalendarDateCard.h"
#include "game/panels/CalendarPanel.h"
#include "game/scene/SceneBuilder.h"
#include "game/scene/SceneSprites.h"

namespace game {

namespace {

constexpr float kCell = 104;
constexpr const char* kCellSprite = "ui/calendar_cell";
constexpr const char* kOutlineSprite = "ui/calendar_outline";
constexpr const char* kMarkerSprite = "ui/calendar_marker_today";

// Stretches an image over its parent, shrunk by inset on each side; a negative inset makes it
// stick out. In a 104 cell an inset of 22 gives 60 and -6 gives 116. Raycasts are off, so the
// image does not catch taps.
engine::Image* CellImage(SceneSprites& sprites, engine::Object& parent, const char* name, const char* sprite,
                         float inset) {
    engine::Object* object = engine::Object::Create(name, &parent);
    engine::RectTransform& rect = object->transform();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({-2 * inset, -2 * inset});
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite(sprites.Get(sprite));
    image->SetRaycastTarget(false);
    return image;
}

// One day cell; built again at every grid build, long after the builder is gone.
engine::Prefab DayCell(SceneBuilder& builder) {
    // A pointer to the sprite source is captured instead of the builder, so the source must live
    // as long as the prefab is in use.
    SceneSprites* sprites = &builder.sprites();
    // The results are dropped; the call is there to request each sprite once while the scene is
    // being built, before the first cell needs it.
    for (const char* id : {kCellSprite, kOutlineSprite, kMarkerSprite}) sprites->Get(id);
    // Held by shared pointer, so the font lives on with the prefab. It may be null, in which case
    // the number keeps the text's default font.
    std::shared_ptr<engine::Font> bold = builder.boldFont();
    return {"Date", [sprites, bold](engine::Object& root) {
                auto* card = root.AddComponent<CalendarDateCard>();
                card->cardImage = CellImage(*sprites, root, "Card", kCellSprite, 0);
                card->outlineImage = CellImage(*sprites, root, "Outline", kOutlineSprite, 0);
                // Two rings of different size: the first sticks out 6 beyond the cell, the second
                // lies 2 inside it. Both start inactive and with nothing filled, so they have to
                // be activated and filled to be seen.
                for (engine::Image** marker : {&card->markerImage1, &card->markerImage2}) {
                    *marker = CellImage(*sprites, root, "Marker", kMarkerSprite,
                                        marker == &card->markerImage1 ? -6 : 2);
                    (*marker)->SetType(engine::ImageType::Filled);
                    (*marker)->SetFillMethod(engine::FillMethod::Radial360);
                    (*marker)->SetFillOrigin(2);
                    (*marker)->SetFillAmount(0);
                    (*marker)->gameObject().SetActive(false);
                }
                // The cell sprite only fills the slot until a real icon is set; the object stays
                // inactive so that it does not show.
                card->iconImage = CellImage(*sprites, root, "Icon", kCellSprite, 22);
                card->iconImage->gameObject().SetActive(false);
                engine::Object* number = engine::Object::Create("DayNumber", &root);
                // The number takes the top left corner, 45% of the width and 38% of the height,
                // about 47 by 40 in a 104 cell.
                number->transform().SetAnchorMin({0, 0.62f});
                number->transform().SetAnchorMax({0.45f, 1});
                number->transform().SetSizeDelta({0, 0});
                card->dayNumberText = number->AddComponent<engine::Text>();
                card->dayNumberText->SetFontSize(30);
                card->dayNumberText->SetColor(SceneBuilder::kInk);
                card->dayNumberText->SetRaycastTarget(false);
                if (bold) card->dayNumberText->SetFont(bold);
            }};
}

// The area fits seven columns and three rows with gaps of 10: 7 * 104 + 60 = 788 wide and 3 * 104
// + 20 = 332 high. Fifteen days fill it as 7, 7 and 1.
void BuildGrid(SceneBuilder& builder, engine::Object& card, CalendarPanel& panel) {
    engine::Object* grid =
        builder.Node("Dates", &card, Place::At({0.5f, 0.43f}, {0, 0}, {7 * kCell + 60, 3 * kCell + 20}));
    auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
    layout->SetCellSize({kCell, kCell});
    layout->SetSpacing({10, 10});
    layout->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    layout->SetConstraintCount(7);
    panel.dateContentRectTransform = &grid->transform();
    panel.datePrefab = DayCell(builder);
    builder.sprites().Get(panel.checkMark);
}

}  // namespace

CalendarBuilder::Objects CalendarBuilder::Build(SceneBuilder& builder, engine::Object& popups,
                                                engine::Object& customerScreen) {
    Objects out;
    engine::Object* layer = builder.Node("Calendar", &popups, Place::Fill());
    out.panel = layer->AddComponent<CalendarPanel>();
    CalendarPanel& panel = *out.panel;
    // The layer starts at alpha 0, so the calendar is built closed.
    panel.panelCanvasGroup = SceneBuilder::Group(*layer, 0, false);
    builder.Tint("Dim", layer, Place::Fill(), {0.12f, 0.07f, 0.04f, 0.45f});

    engine::Image* card =
        builder.Picture("Popup", layer, Place::At({0.5f, 0.5f}, {0, 0}, {900, 640}), "ui/calendar_card");
    panel.popupRectTransform = &card->gameObject().transform();
    panel.imagesToApplyContentColor = {card};
    engine::Image* header = builder.Picture(
        "Header", &card->gameObject(), Place::Between({0, 1}, {1, 1}, 0, -120, 0, 0), "ui/calendar_header");
    panel.imagesToApplyHeaderColor = {header};
    TextStyle title;
    title.size = 54;
    title.bold = true;
    title.shadow = true;
    title.fitOneLine = true;
    title.color = SceneBuilder::kCream;
    builder.Term("Title", &header->gameObject(), Place::Fill(120, 10, 120, 10), "Calendar/Title", title);
    BuildGrid(builder, card->gameObject(), panel);
    // The click goes through a handle and is ignored once the panel is gone, rather than calling
    // into a dead object.
    out.closeButton =
        builder.Button("CloseButton", &card->gameObject(), Place::At({1, 1}, {-50, -60}, {96, 96}),
                       "ui/button_close", [p = engine::Handle<CalendarPanel>(out.panel)] {
                           if (CalendarPanel* shown = p.Get()) shown->ClosePanelManually();
                       });

    // This button sits on the customer screen, in another tree than the popup, so it can outlive
    // the panel; the handle covers that case.
    out.calendarButton =
        builder.Button("CalendarButton", &customerScreen, Place::At({1, 1}, {1, 1}, {-164, -24}, {116, 116}),
                       "ui/button_calendar", [p = engine::Handle<CalendarPanel>(out.panel)] {
                           if (CalendarPanel* shown = p.Get()) shown->OpenPanelManually();
                       });
    panel.buttonRectTransform = &out.calendarButton->gameObject().transform();
    panel.buttonCanvasGroup = SceneBuilder::Group(out.calendarButton->gameObject(), 1, true);
    panel.button = out.calendarButton;
    // The manager must exist before Build runs. Without one the calendar is still built and
    // returned, but nothing links the manager to it here.
    if (CalendarManager* calendar = CalendarManager::Instance()) calendar->calendarPanel = out.panel;
    return out;
}

}  // namespace game
