#include "game/scene/EndOfDayScreenBuilder.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/panels/EndOfDayPanel.h"
#include "game/scene/GameAction.h"
#include "game/scene/SceneBuilder.h"
#include "game/screens/AnimatedPanel.h"

namespace game {

EndOfDayScreenBuilder::Objects EndOfDayScreenBuilder::Build(SceneBuilder& builder, engine::Object& parent) {
    Objects out;
    out.panel = builder.Screen("EndOfDay", &parent, ScreenID::EndOfDay);
    engine::Object* card = builder.Card(out.panel->gameObject(), "EndOfDay/Title");
    out.prepareButton = builder.CardButton(*card, "PrepareButton", OnGame([](GameManager& g) {
        g.ButtonTapSFX();
        if (EndOfDayPanel* panel = EndOfDayPanel::Instance()) {
            panel->OnPrepareButtonTapped();
        }
    }),
                                           "EndOfDay/PrepareForNextDay");
    return out;
}

}  // namespace game
