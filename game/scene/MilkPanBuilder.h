#pragma once
// Builds the milk pan that the pan's shelf place hands out: its body in the default skin over the dark
// opening, the milk showing in the opening while it is full enough, the refill marker, the ring of
// ingredient icons over it, and a touch area tagged for the ingredients dropped on it.
namespace engine {
class Object;
}

namespace game {

class Catalogue;
class SceneBuilder;

class MilkPanBuilder {
public:
    static void PanParts(SceneBuilder& builder, const Catalogue& catalogue, engine::Object& root);
};

}  // namespace game
