#pragma once

#include <string>

namespace engine {
struct Sprite;
}

namespace game {

// One page of a tutorial card: its picture and the term of its explanation.
struct TutorialPage {
    const engine::Sprite* sprite = nullptr;
    std::string explanation;
};

}  // namespace game
