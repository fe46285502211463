/*
 * Lays out the new-day card and connects its one button to the day cycle. Build makes the screen,
 * the card and the button, then calls Wire, which gives the game manager's clock the label's
 * localiser and the two terms it can show.
 */
#include "game/scene/NewDayScreenBuilder.h"

#include "engine/core/Object.h"
#include "engine/localization/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/day/CalendarManager.h"
#include "game/day/GameManager.h"
#include "game/scene/GameAction.h"
#include "game/scene/SceneBuilder.h"
#include "game/screens/AnimatedPanel.h"

namespace game {

void NewDayScreenBuilder::Wire(const Objects& newDay, GameManager& game) {
    engine::LocalizedText* label =
        newDay.newDayButtonText ? SceneBuilder::LocaliserOf(*newDay.newDayButtonText) : nullptr;
    game.Clock().SetNewDayButton(label, kNewDayLabel, kBeginDayLabel);
}

NewDayScreenBuilder::Objects NewDayScreenBuilder::Build(SceneBuilder& builder, engine::Object& parent,
                                                        GameManager& game) {
    Objects out;
    out.panel = builder.Screen("NewDay", &parent, ScreenID::NewDay);
    engine::Object* card = builder.Card(out.panel->gameObject(), kNewDayLabel);

    out.newDayButton = builder.CardButton(*card, "NewDayButton", OnGame([](GameManager& g) {
        g.StartTapSFX();
        // The calendar starts the day once it has shown it; without one the day starts at once.
        CalendarManager* calendar = CalendarManager::Instance();
        // A calendar that has no panel yet counts as no calendar, so the tap still starts a day.
        if (calendar != nullptr && calendar->calendarPanel != nullptr) {
            calendar->OpenCalendar();
        } else {
            g.StartNewDay();
        }
    }),
                                          kNewDayLabel);
    // The label is looked up as the button's first child, so CardButton must keep creating it
    // there; Wire needs it for the localiser.
    out.newDayButtonText = out.newDayButton->gameObject().GetChild(0)->GetComponent<engine::Text>();
    Wire(out, game);
    return out;
}

}  // namespace game
