#pragma once

namespace game {

// Whoever takes a sweet from the sweets plate (a customer at the counter), found under the pointer when
// the sweets clump is dropped.
class ISweetsReceiver {
public:
    virtual ~ISweetsReceiver() = default;
    virtual void ServeSweet() = 0;
};

}  // namespace game
