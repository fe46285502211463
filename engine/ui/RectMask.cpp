/*
 * Claims the rect's mask slot while enabled; a later mask neither replaces nor clears the holder.
 */
#include "engine/ui/RectMask.h"

#include "engine/core/Object.h"

namespace engine {

void RectMask::OnEnable() {
    auto& slots = transform().ui();
    if (!slots.mask) slots.mask = this;
}

void RectMask::OnDisable() {
    auto& slots = transform().ui();
    if (slots.mask == this) slots.mask = nullptr;
}

}  // namespace engine
