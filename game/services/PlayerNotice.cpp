/*
 * Shows a term and cancels the pending hide before setting a new one, so the timer of an older
 * notice cannot cut the newer one short.
 */
#include "game/services/PlayerNotice.h"

#include "engine/core/Object.h"
#include "engine/core/Timers.h"
#include "engine/localization/LocalizedText.h"

namespace game {

void PlayerNotice::Show(const std::string& term) {
    shownTerm_ = term;
    if (engine::LocalizedText* text = message.Get()) text->SetTerm(term);
    gameObject().SetActive(true);
    hide_.Cancel();
    engine::Object* self = &gameObject();
    hide_ = engine::Timers::Invoke(
        kShowSeconds, [self] { self->SetActive(false); }, engine::TimeKind::Scaled, self);
}

}  // namespace game
