/*
 * Reduces an owner to an object id; a component gives that of its game object.
 */
#include "engine/tween/TweenOwner.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

TweenOwner::TweenOwner(const Object& owner) : objectId_(owner.id()) {}

TweenOwner::TweenOwner(const Component& owner) : objectId_(owner.gameObject().id()) {}

}  // namespace engine
