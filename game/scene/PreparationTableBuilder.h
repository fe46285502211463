#pragma once
// Builds what stands on the preparation screen: the shelves with a storage place for every cup kind (each
// hands out cups from the pool) and the vessel stands, the ingredient jars, the samovar with its tap and
// top, the two stoves, the working slots on the table, the washing cabinet with its two doors, the heating
// gauge, and the templates of the cups with their liquid, spill, star, icon list and pouring gauge. Every
// table object a shop item brings in is an unlockable object here, dressed in its default skin.
#include <vector>

namespace engine {
class Object;
}

namespace game {

class Catalogue;
class GameManager;
class ISupplyContainer;
class PreparationTable;
class SceneBuilder;
class SkinnableItem;
class UnlockableItem;

class PreparationTableBuilder {
public:
    struct Objects {
        PreparationTable* table = nullptr;
        engine::Object* itemLayer = nullptr;
        std::vector<UnlockableItem*> unlockableItems;
        std::vector<SkinnableItem*> skinnableItems;
        std::vector<ISupplyContainer*> ingredientContainers;
        std::vector<engine::Object*> containerLabels;  // one under each jar
    };

    // root: the preparation screen; canvas: the main canvas (hit tests and the item layer's frame).
    static Objects Build(SceneBuilder& builder, engine::Object& root, engine::Object& canvas,
                         const Catalogue& catalogue, GameManager& game);
    // Hands the unlockable and skinnable objects, the jars and their labels to the day.
    static void Wire(const Objects& table, GameManager& game);
};

}  // namespace game
