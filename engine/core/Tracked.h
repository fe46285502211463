#pragma once

#include <memory>

namespace engine {

// Shared between a tracked thing and the handles to it; cleared when the thing is really destroyed.
struct LifeToken {
    bool alive = true;
};

// Base of everything a Handle can point at (objects and components). The token is made on the first
// handle, so objects nobody holds on to cost no extra allocation.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() {
        if (life_) life_->alive = false;
    }

    // The token handles share; alive until this is destroyed.
    const std::shared_ptr<LifeToken>& lifeToken() const {
        if (!life_) life_ = std::make_shared<LifeToken>();
        return life_;
    }

private:
    mutable std::shared_ptr<LifeToken> life_;
};

}  // namespace engine
