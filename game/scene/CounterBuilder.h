#pragma once
// Builds the customer screen's counter side: three counter slots behind the counter (customers stand
// there, their lower half hidden by it), the order-card slots along the top, the plain and VIP order
// popups, and the templates of the customer (body, emote and its two order bubbles) and of the two order
// cards. It hands them all to the customer manager.
#include <vector>

namespace engine {
class Object;
struct Prefab;
}  // namespace engine

namespace game {

class CustomerManager;
class OrderBubblePopup;
class SceneBuilder;

class CounterBuilder {
public:
    static constexpr int kSlots = 3;

    struct Objects {
        std::vector<engine::Object*> customerSlots;
        std::vector<engine::Object*> cardSlots;
        OrderBubblePopup* popup = nullptr;
        OrderBubblePopup* popupVIP = nullptr;
    };

    // screen: the customer screen's root; counter: its counter picture, which the customers stand behind.
    static Objects Build(SceneBuilder& builder, engine::Object& screen, engine::Object& counter);
    // Sets the manager's slots, templates and popups.
    static void Wire(const Objects& objects, CustomerManager& customers);

    // The templates; they live for the whole run (the pool keeps its clones by them).
    static const engine::Prefab& CustomerPrefab();
    static const engine::Prefab& OrderCardPrefab();
    static const engine::Prefab& OrderCardVIPPrefab();
};

}  // namespace game
