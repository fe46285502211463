#pragma once
// The icons of one shown order: the drink icon and one icon per ingredient, each in its own slot. Shared
// by the order views and the order popup, which fill and clear them the same way. An order with more
// ingredients than icons shows the first ones only. Each icon rests at its parent's anchor (anchored
// position zero), where a clear puts it back.
#include <vector>

namespace engine {
class Image;
class Object;
}  // namespace engine

namespace game {

class PickedDrinkRecipe;

struct OrderIcons {
    engine::Image* orderTypeImage = nullptr;
    std::vector<engine::Image*> addOnsImages;
    std::vector<engine::Object*> addOnsSlot;  // the parents of addOnsImages, same index

    // Shows the order's drink icon and one ingredient icon per entry of its full list.
    void Fill(const PickedDrinkRecipe& order) const;
    // Every icon empty, opaque and upright; the drink icon and every slot hidden.
    void Clear() const;
};

}  // namespace game
