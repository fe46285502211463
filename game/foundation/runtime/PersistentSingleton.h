#pragma once

#include "engine/core/World.h"
#include "game/foundation/runtime/Singleton.h"

namespace game {

// A Singleton whose object survives scene loads (it must be a root object).
template <class T>
class PersistentSingleton : public Singleton<T> {
protected:
    bool Register() override {
        if (!Singleton<T>::Register()) return false;
        engine::World::Current().DontDestroyOnLoad(&this->gameObject());
        return true;
    }
};

}  // namespace game
