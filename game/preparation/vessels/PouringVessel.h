#pragma once
// A vessel that pours into a cup (the kettle, the milk pan): the pour hand-over when it is dropped where
// no slot lies under the pointer (find the nearest cup under its hit area, check both sides, settle on the
// cup, hand over its contents and reading, start the session on both sides), and the end of its side of a
// pour. Each vessel states its own preconditions, reading, pours and animations through the hooks.
#include <memory>
#include <string_view>
#include <vector>

#include "game/foundation/types/Ingredient.h"
#include "game/preparation/items/DraggableVessel.h"
#include "game/preparation/pouring/IPourSource.h"

namespace engine {
class RectTransform;
}

namespace game {

class PourSession;
class Zimbrel;

class PouringVessel : public DraggableVessel, public IPourSource {
public:
    static constexpr const char* kCupTag = "Zimbrel";

    engine::RectTransform* hitTestRectTransform = nullptr;  // authored; the vessel's own rect without one
    std::vector<Ingredient> ingredientsIn;
    std::shared_ptr<PourSession> _session;

    // Pours left and no pour of its own running (each refusal writes its warning).
    bool CanStartPour() override;
    // Starts the vessel's pouring animation.
    void BeginPour(PourSession& session) override;
    // For its own session: stops pouring, forgets the session and lets the vessel finish its side.
    void EndPour(PourSession& session) override;
    bool IsPouring() const { return static_cast<bool>(_session); }

protected:
    // The word of the "session changed ..." line ("kettle", "milkpan").
    virtual std::string_view SessionName() const = 0;
    virtual bool HasPoursLeft() const = 0;
    // The vessel's own conditions on its log and contents for pouring into this cup.
    virtual bool CanPourInto(Zimbrel& cup) = 0;
    // Hands its reading to the cup (the kettle its heat, the milk pan its foam).
    virtual void HandReadingTo(Zimbrel& cup) = 0;
    // Settled on the cup (the kettle closes its lid).
    virtual void OnSettledOnCup() {}
    virtual void StartPourAnimation() {}
    // Its side of the pour has ended: stop the tilt, fly back, use up a pour.
    virtual void OnPourEnded() {}

    bool HasContents() const override { return !ingredientsIn.empty(); }
    void BeforeDragBegins() override;
    void OnDroppedOnNothing(engine::Object* under) override;

private:
    void SettleOn(engine::Object& cupObject);
};

}  // namespace game
