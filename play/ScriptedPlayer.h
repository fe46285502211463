#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Vector2.h"
#include "engine/input/InputInjector.h"
#include "game/customers/CustomerController.h"
#include "game/foundation/types/Ingredient.h"
#include "game/foundation/types/ItemLocation.h"
#include "game/foundation/types/ItemType.h"
#include "game/preparation/items/ItemSlot.h"

namespace engine {
class World;
}

namespace game {

class CustomerManager;
class DragSpawnUI;
class DrinkRecipeScriptableObject;
class GameManager;
class IngredientContainer;
class IngredientScriptableObject;
class OrderBubble;
class PreparationTable;
class UIManager;

// A player of the real main scene with the mouse alone, through the injector, one 1/60 s frame of the
// world at a time: it starts the first day from the main menu, reads order cards, makes the drinks at the
// table by drags and carries them up to the customers. Tests check what it did; benchmarks stop it where a
// screen is busiest. It finds the table's places the way a player sees them: by where they are drawn. Steps
// end with a description of what went wrong (empty when all went well). Owns nothing of the scene.
class ScriptedPlayer {
public:
    // What an order card shows, read back into the catalogue's records.
    struct Order {
        const DrinkRecipeScriptableObject* recipe = nullptr;
        std::vector<const IngredientScriptableObject*> ingredients;
    };
    // The moments of a serve a watcher may stop it at (returning false from the watcher).
    enum class Moment { Pouring, CarryingUp };
    using Watcher = std::function<bool(Moment)>;
    struct Served {
        std::string failure;       // empty when the customer got the drink
        bool stopped = false;      // the watcher stopped the serve
        float patienceAtDrop = 0;  // the customer's patience as the cup was dropped on them
    };

    // The world to play; set before any step (the fixture makes its world after its bases).
    void Play(engine::World& world) { world_ = &world; }
    engine::World& world() const { return *world_; }

    // ---- the pointer
    void Step(int frames = 1);
    void Seconds(float seconds);
    void Click(engine::Vector2 at);
    void Press(engine::Vector2 at);
    // Moves the held mouse in small steps.
    void MoveTo(engine::Vector2 from, engine::Vector2 to);
    void Release(engine::Vector2 at);
    void Drag(engine::Vector2 from, engine::Vector2 to);
    static bool HasButton(const std::string& name);
    // False when no active button has that name (under `within`, when given).
    bool ClickButton(const std::string& name, const engine::Object* within = nullptr);
    // Steps until the condition holds, at most `seconds`; false when it never did.
    bool WaitFor(const std::function<bool()>& condition, float seconds);

    static engine::Vector2 Centre(const engine::RectTransform& rect);
    // A point at fractions of the rectangle's width and height from its lower left corner.
    static engine::Vector2 At(const engine::RectTransform& rect, float x, float y);

    // ---- the day
    // From the main menu of a new game: the tap that starts day 1, the language confirmed, the intro comic
    // and the first customer's tutorial card tapped through, the rival's talk, the table's cards marked
    // read, until the first customer shows its order.
    std::string StartTheFirstDay();
    // The intro comic tapped through, the tutorial card read and the rival's talk tapped through.
    void WatchTheStory();
    // After the comic: the tutorial card read and the rival's talk tapped through.
    void ReadTheTutorial();
    // After the story: the table's cards marked read, until the first customer shows its order.
    std::string MeetTheFirstCustomer();
    // A tap a frame through the intro comic until it closes.
    void TapThroughTheComic();
    bool Servable() const;
    CustomerController& FrontCustomer() const;
    // The waiting customer with the least patience left, or null.
    CustomerController* NextCustomer() const;
    int Waiting() const;
    // The upper body: the counter hides the lower half.
    static engine::Vector2 OnCustomer(const CustomerController& customer);
    Order ReadCard(const OrderBubble& card) const;
    // The customer's tap opens the table; false when it did not.
    bool GoToTheTable(const CustomerController& customer);
    // One order, from the card to the serve, with the kettle heated on the samovar and poured into the
    // drink's cup; the watcher (if any) sees each moment and may stop there.
    Served Serve(CustomerController& customer, const Watcher& watcher = {});

    // ---- the table's places
    static DragSpawnUI* ShelfOf(ItemType type);
    // The first free place of that kind that takes the item type.
    static ItemSlot* FreePlace(ItemLocation location, ItemType type);
    static ItemSlot* Place(ItemLocation location);
    static IngredientContainer* JarOf(Ingredient ingredient);
    // A cup of that type dragged from its shelf onto a free working slot; null when it does not stand there.
    template <class Cup>
    Cup* CupOnTheTable(ItemType type, ItemSlot*& slot) {
        slot = DragCupOnto(type);
        return slot != nullptr && slot->CurrentItem() != nullptr
                   ? slot->gameObject().GetComponentInChildren<Cup>()
                   : nullptr;
    }

    engine::InputInjector input;

private:
    // Drags a cup of that type from its shelf onto the first free working slot; that slot, or null when
    // there is none or no shelf.
    ItemSlot* DragCupOnto(ItemType type);

    engine::World* world_ = nullptr;
};

}  // namespace game
