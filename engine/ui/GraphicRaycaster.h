#pragma once

#include <span>

#include "engine/core/Component.h"

namespace engine {

// Marks a canvas as one the pointer can hit; a canvas without one is drawn but never receives pointer
// events (and the table's overlap search finds nothing on it).
class GraphicRaycaster : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    // The enabled raycasters, in the order they were enabled.
    static std::span<GraphicRaycaster* const> all();
};

}  // namespace engine
