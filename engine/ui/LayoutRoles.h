#pragma once

#include <cstdint>

namespace engine {

class Component;
class ILayoutController;
class ILayoutElement;
class LayoutElement;
class LayoutGroup;

// The layout role a UI component notes when it is made (Component::roles(): exactly one of these bits,
// naming the class that takes part in layout), and the casts the layout pass reads from it instead of a
// dynamic_cast per component per query. A class deriving from one of these inherits its role.
class LayoutRoles {
public:
    static constexpr uint32_t kImage = 1u << 0;
    static constexpr uint32_t kText = 1u << 1;
    static constexpr uint32_t kLayoutElement = 1u << 2;
    static constexpr uint32_t kLayoutGroup = 1u << 3;
    static constexpr uint32_t kContentSizeFitter = 1u << 4;

    // The component as what layout groups ask for sizes, or nullptr.
    static ILayoutElement* Element(Component* c);
    // The component as what places or sizes rects (a group or a fitter), or nullptr.
    static ILayoutController* Controller(Component* c);
    static LayoutGroup* Group(Component* c);
    // The LayoutElement component itself (which may take its object out of layout), or nullptr.
    static LayoutElement* ElementComponent(Component* c);
};

}  // namespace engine
