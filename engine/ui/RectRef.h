#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {

// A checked reference to another object's rect (a slider's fill, a scroll view's content): it reads as
// nullptr once that object is destroyed, so a widget never touches a rect that is gone.
class RectRef {
public:
    RectRef() = default;
    RectRef(RectTransform* rect) : object_(rect ? &rect->gameObject() : nullptr) {}
    RectTransform* get() const {
        Object* o = object_.Get();
        return o ? &o->transform() : nullptr;
    }

private:
    Handle<Object> object_;
};

}  // namespace engine
