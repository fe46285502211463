#pragma once

namespace game {

// A table object that wears the skin bought for it; start-up has it put the equipped skin on.
// Implemented by the preparation table's skinnable items.
class ISkinTarget {
public:
    virtual ~ISkinTarget() = default;
    // Applies the equipped skin.
    virtual void Initialize() = 0;
};

}  // namespace game
