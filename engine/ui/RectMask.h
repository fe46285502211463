#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips everything below it to its rect: children outside it are neither drawn nor hit.
class RectMask : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
