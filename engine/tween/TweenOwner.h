#pragma once

#include <cstdint>

namespace engine {

class Component;
class Object;

// Whom a tween or sequence belongs to. Every one is made with an owner: the owner's destruction kills it
// without touching anything, and killing by the owner kills it. A component owns through its object. A
// tween that must outlive every object says so with the one explicit call, `TweenOwner::Detached()`.
class TweenOwner {
public:
    // Implicit, so that an owner reads as a plain argument: Tween::To(*this, ...).
    TweenOwner(const Object& owner);
    TweenOwner(const Component& owner);

    // No owner: the tween lives until it ends or is killed. Use sparingly; grep for it.
    static TweenOwner Detached() { return TweenOwner(0); }

    // The owner's object id (0 when detached).
    uint64_t objectId() const { return objectId_; }

private:
    explicit TweenOwner(uint64_t objectId) : objectId_(objectId) {}

    uint64_t objectId_;
};

}  // namespace engine
