#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/Tracked.h"

namespace engine {

// A checked weak reference to an object or component: Get() answers nullptr once the target was really
// destroyed (at the end of the frame it was destroyed in). Hold one wherever the holder can outlive the
// target: async continuations, tween targets, cross-scene references.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    // Refers to target; a null target gives an empty handle.
    Handle(T* target) : ptr_(target) {
        static_assert(std::is_base_of_v<Tracked, T>, "Handle needs an Object or a component type");
        if (target) life_ = static_cast<const Tracked*>(target)->lifeToken();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}

    // The target, or nullptr when empty or the target is gone.
    T* Get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // True when this was never set (as opposed to set and then destroyed).
    bool empty() const { return ptr_ == nullptr; }
    void Reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    friend bool operator==(const Handle& h, const T* p) { return h.Get() == p; }
    friend bool operator==(const Handle& x, const Handle& y) { return x.Get() == y.Get(); }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> life_;
};

}  // namespace engine
