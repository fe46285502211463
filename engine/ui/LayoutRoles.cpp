/*
 * Turns a component into the interface or class the layout pass needs by testing its role bits,
 * with nullptr for a role that does not fit. A layout group answers as both element and
 * controller, while a fitter is a controller only.
 */
#include "engine/ui/LayoutRoles.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace engine {

// Each role bit is noted only by the constructor of the class it names, so these downcasts are exact.
ILayoutElement* LayoutRoles::Element(Component* c) {
    const uint32_t roles = c->roles();
    // Each cast names the concrete class first, so the compiler can find where the interface lies
    // inside that object.
    if (roles & kImage) return static_cast<Image*>(c);
    if (roles & kText) return static_cast<Text*>(c);
    if (roles & kLayoutElement) return static_cast<LayoutElement*>(c);
    if (roles & kLayoutGroup) return static_cast<LayoutGroup*>(c);
    return nullptr;
}

ILayoutController* LayoutRoles::Controller(Component* c) {
    const uint32_t roles = c->roles();
    if (roles & kLayoutGroup) return static_cast<LayoutGroup*>(c);
    if (roles & kContentSizeFitter) return static_cast<ContentSizeFitter*>(c);
    return nullptr;
}

LayoutGroup* LayoutRoles::Group(Component* c) {
    return (c->roles() & kLayoutGroup) ? static_cast<LayoutGroup*>(c) : nullptr;
}

LayoutElement* LayoutRoles::ElementComponent(Component* c) {
    return (c->roles() & kLayoutElement) ? static_cast<LayoutElement*>(c) : nullptr;
}

}  // namespace engine
