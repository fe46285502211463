#pragma once
// One unit of a jar's ingredient, lying on top of its jar and dragged onto a kettle, a milk pan or a cup.
// Its jar spawns it from the pool and takes it back at the end of every drag, whatever the outcome, and
// lays out a fresh one while units are left. The sweets clump goes to a customer instead: it may carry
// the player over to the customer screen, and the first sweet of each day is free.
#include "engine/core/Handle.h"
#include "game/preparation/ingredients/IngredientSource.h"

namespace game {

class IngredientContainer;

class IngredientClump : public IngredientSource {
public:
    // The jar that spawned it.
    engine::Handle<IngredientContainer> ingredientContainer;

    // Takes the ingredient: its name, record and picture.
    void SetIngredientType(Ingredient type);
    void SetScales(float normal, float drag, float dragCentimeter);
    // The layer dragged items live in.
    void SetPageRectTransform(engine::RectTransform* page);

    bool IsSweets() const { return ingredient == Ingredient::SweetsIngredient; }

protected:
    engine::Object* DragLayer() const override;
    void OnDragBegan(float scale) override;
    void OnDragMoved(engine::PointerEventData& data) override;
    void OnDropped(engine::Object* under, engine::Vector2 pointer) override;
    void OnReturned() override;

private:
    void DropOnVessel(engine::Object& under);
    void DropOnCustomer(engine::Object& under, engine::Vector2 pointer);
    // The jar gives one unit; false (refused, nothing counted) when it has none.
    bool Consume();
    // A use that takes nothing from the jar: the drop return, the count and the sound.
    void UseWithoutConsuming();
    void GoBack(bool shake);

    bool _hasOpenedCustomerPanelDuringDrag = false;
    bool reopenTableWhenBack_ = false;
};

}  // namespace game
