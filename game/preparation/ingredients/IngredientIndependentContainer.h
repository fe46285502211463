#pragma once
// A source without units that the player drags itself onto a kettle, a milk pan or a cup (the milk jar):
// each use is charged at the ingredient's cost and added to the day's supply cost. It raises no
// ingredient events and always flies back to its place.
#include "game/preparation/ingredients/IngredientSource.h"

namespace game {

class IngredientIndependentContainer : public IngredientSource {
protected:
    engine::Object* DragLayer() const override;
    SoundType PickUpSound() const override;
    SoundType RejectSound() const override;
    void OnDragBegan(float scale) override;
    void OnDropped(engine::Object* under, engine::Vector2 pointer) override;

private:
    bool IsMilk() const { return ingredient == Ingredient::Milk; }
};

}  // namespace game
