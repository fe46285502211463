/*
 * Keeps one list of the enabled raycasters for the whole program, which OnEnable and OnDisable
 * edit.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
std::vector<GraphicRaycaster*>& Raycasters() {
    static std::vector<GraphicRaycaster*> list;
    return list;
}
}  // namespace

void GraphicRaycaster::OnEnable() {
    Raycasters().push_back(this);
}
void GraphicRaycaster::OnDisable() {
    std::erase(Raycasters(), this);
}
// A view of the live list: enabling a raycaster may invalidate it.
std::span<GraphicRaycaster* const> GraphicRaycaster::all() {
    return Raycasters();
}

}  // namespace engine
