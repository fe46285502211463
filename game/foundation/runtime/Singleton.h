#pragma once

#include "game/foundation/runtime/StaticInstance.h"

namespace game {

// A StaticInstance that admits one object per class: the first one created registers; a later copy,
// while the first is alive, disables itself (so it never enables, starts or updates) and destroys its
// object, silently. Once the registered object is destroyed the next one created takes its place.
template <class T>
class Singleton : public StaticInstance<T> {
public:
    // True when this object lost to an earlier instance and is being destroyed.
    bool isDuplicate() const { return duplicate_; }

protected:
    bool Register() override {
        T* current = StaticInstance<T>::instance_.Get();
        if (current != nullptr && current != static_cast<T*>(this) && StaticInstance<T>::InstanceAlive()) {
            duplicate_ = true;
            this->SetEnabled(false);
            engine::Object::Destroy(&this->gameObject());
            return false;
        }
        return StaticInstance<T>::Register();
    }

private:
    bool duplicate_ = false;
};

}  // namespace game
