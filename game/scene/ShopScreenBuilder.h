#pragma once
// Builds the shop screen: the decor card grid under its tab row, the store-offer column, the close button
// and the reward overlay with its slots and confetti, together with the templates of the card, the tab and
// the confetti particle. It puts the shop button on the new-day card, shows the cash display in the shop
// and reads the store configuration beside the catalogue for the offer cards' product ids.
#include <vector>

namespace engine {
class Button;
class Object;
struct Prefab;
}  // namespace engine

namespace game {

class AnimatedPanel;
class Catalogue;
class IAPShopCardUI;
class SceneBuilder;
class ShopPanel;
class UIElement;

class ShopScreenBuilder {
public:
    static constexpr const char* kStoreConfiguration = "store_products.json";

    struct Objects {
        AnimatedPanel* panel = nullptr;
        ShopPanel* shop = nullptr;
        engine::Button* shopButton = nullptr;  // on the new-day card
        engine::Button* closeButton = nullptr;
        engine::Button* overlayButton = nullptr;
        std::vector<IAPShopCardUI*> offers;
    };

    // Builds the screen on parent, its button on newDayCard, and lets cash (if any) show on it.
    static Objects Build(SceneBuilder& builder, engine::Object& parent, engine::Object& newDayCard,
                         UIElement* cash, const Catalogue& catalogue);

    static const engine::Prefab& CardPrefab();
    static const engine::Prefab& TabPrefab();
    static const engine::Prefab& ConfettiPrefab();
};

}  // namespace game
