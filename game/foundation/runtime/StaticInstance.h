#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace game {

// Base of a component that is reached through one static Instance per class T (T derives from
// StaticInstance<T>). Registration happens in Awake; a subclass puts its own creation work in
// OnInstanceAwake, which runs only when this object was registered, so a rejected duplicate never does
// the work (a second game manager would otherwise load the save again). At application quit the
// instance is cleared and its object destroyed.
template <class T>
class StaticInstance : public engine::Component {
public:
    // The registered object of class T, or nullptr (also once that object was really destroyed).
    static T* Instance() { return instance_.Get(); }

    void Awake() final {
        if (Register()) OnInstanceAwake();
    }
    // Clears Instance (when it is this object) and destroys the object. Subclasses call the base.
    void OnApplicationQuit() override {
        if (instance_.Get() == static_cast<T*>(this)) instance_.Reset();
        engine::Object::Destroy(&gameObject());
    }

protected:
    // Registers this object; returns whether the subclass's creation work should run.
    virtual bool Register() {
        instance_ = engine::Handle<T>(static_cast<T*>(this));
        return true;
    }
    // The subclass's own creation work, after a successful registration.
    virtual void OnInstanceAwake() {}

    // True when the registered instance exists and is not on its way out.
    static bool InstanceAlive() {
        T* current = instance_.Get();
        return current != nullptr && !current->gameObject().destroyQueued();
    }

    static inline engine::Handle<T> instance_;
};

}  // namespace game
