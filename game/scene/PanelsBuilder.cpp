/*
 * Puts the comic, the end-of-day results and the daily-login popup each on a new object of its own
 * under the managers object, and gives the game manager the same pointers that it returns to the
 * caller.
 */
#include "game/scene/PanelsBuilder.h"

#include "engine/core/Object.h"
#include "game/day/GameManager.h"
#include "game/panels/ComicPanel.h"
#include "game/panels/DailyLoginUI.h"
#include "game/panels/EndOfDayPanel.h"

namespace game {

PanelsBuilder::Objects PanelsBuilder::Build(engine::Object& managers, GameManager& game) {
    Objects out;
    out.comic = engine::Object::Create("ComicPanel", &managers)->AddComponent<ComicPanel>();
    out.endOfDay = engine::Object::Create("EndOfDayPanel", &managers)->AddComponent<EndOfDayPanel>();
    out.dailyLogin = engine::Object::Create("DailyLoginUI", &managers)->AddComponent<DailyLoginUI>();
    game.SetComicPanel(out.comic);
    game.SetEndOfDayPanel(out.endOfDay);
    game.SetDailyLoginPopup(out.dailyLogin);
    return out;
}

}  // namespace game
