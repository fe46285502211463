/*
 * Runs the vessel's half of a pour. A drop looks for a cup, puts the contents and then the reading
 * into it, and only then creates one shared session that both sides store. Clicks, drags and a
 * full cup finish that session, and each side lets go of it only when the session that ends is the
 * one it holds.
 */
#include "game/preparation/vessels/PouringVessel.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/TweenShortcuts.h"
#include "game/preparation/pouring/PourSession.h"
#include "game/preparation/pouring/UIIntersectionUtility.h"
#include "game/preparation/vessels/Zimbrel.h"

namespace game {

bool PouringVessel::CanStartPour() {
    if (!HasPoursLeft()) {
        engine::Log::Warning("Can accept pour, nothing to pour");
        return false;
    }
    if (_session) {
        engine::Log::Warning("Can accept pour, there is a session");
        return false;
    }
    return true;
}

void PouringVessel::BeginPour(PourSession&) {
    StartPourAnimation();
}

void PouringVessel::EndPour(PourSession& session) {
    if (_session.get() != &session) {
        engine::Log::Info("session changed " + std::string(SessionName()));
        return;
    }
    _session.reset();
    OnPourEnded();
}

void PouringVessel::BeforeDragBegins() {
    // The local copy keeps the session alive until Complete returns, even when EndPour resets
    // _session on the way.
    if (std::shared_ptr<PourSession> session = _session) session->Complete();
}

void PouringVessel::SettleOn(engine::Object& cupObject) {
    gameObject().SetParent(&cupObject, true);
    itemLocation = ItemLocation::InPreparationSlot;
    gameObject().SetAsLastSibling();
    engine::DoScale(transform(), normalScale, 0.2f);
    SetCatchesPointer(true);
    OnSettledOnCup();
}

void PouringVessel::OnDroppedOnNothing(engine::Object*) {
    engine::RectTransform& area = hitTestRectTransform != nullptr ? *hitTestRectTransform : transform();
    engine::Object* hit = UIIntersectionUtility::GetClosestTaggedIntersectingUI(area, kCupTag);
    if (hit == nullptr) {
        GoBackToOriginalPlaceBeforeDrag(false);
        return;
    }
    Zimbrel* cup = hit->GetComponentInParent<Zimbrel>();
    // These refusals shake the vessel and leave the cup untouched, because nothing has been added
    // to it yet.
    if (cup == nullptr || !CanPourInto(*cup) || !HasPoursLeft() || cup->isPouringInto) {
        GoBackToOriginalPlaceBeforeDrag(true);
        return;
    }
    // A refusal from here on is the cup's or the pour's, not a broken rule: no shake. What the cup took
    // stays in it.
    if (!cup->AddIngredients(ingredientsIn) || !cup->CanAcceptPour() || !CanStartPour()) {
        GoBackToOriginalPlaceBeforeDrag(false);
        return;
    }
    SettleOn(*hit);
    // The reading goes in before StartPouring, so the recipe match made there already counts it.
    HandReadingTo(*cup);
    _session = PourSession::Create(*this, *cup);
    StartPourAnimation();
    // The cup must hold the session before StartPouring, because the fill's completion ends the
    // pour through it.
    cup->_session = _session;
    cup->StartPouring();
}

}  // namespace game
