/*
 * Marks the object's layout for rebuild when a setting really changes, and when the component is
 * switched on or off, since its sizes then join or leave those the layout sees.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/Object.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

void LayoutElement::SetIgnoreLayout(bool value) {
    if (ignoreLayout_ == value) return;
    ignoreLayout_ = value;
    LayoutRebuilder::MarkLayoutForRebuild(transform());
}

void LayoutElement::Set(float& field, float value) {
    if (field == value) return;
    field = value;
    LayoutRebuilder::MarkLayoutForRebuild(transform());
}

void LayoutElement::OnEnable() {
    LayoutRebuilder::MarkLayoutForRebuild(transform());
}
void LayoutElement::OnDisable() {
    LayoutRebuilder::MarkLayoutForRebuild(transform());
}

}  // namespace engine
