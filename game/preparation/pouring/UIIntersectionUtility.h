#pragma once
// Screen-space rectangle hit tests of the table's UI objects: which raycastable, tagged graphics of the
// main canvas overlap a rectangle (a dropped vessel's hit area), and the nearest of them.
#include <string_view>
#include <vector>

#include "engine/core/Rect.h"

namespace engine {
class Object;
class RectTransform;
}  // namespace engine

namespace game {

class UIIntersectionUtility {
public:
    // The overlapping object with the tag whose position is nearest to the rectangle's (x and y only);
    // the first in the canvas's registry wins a tie; null when none overlaps.
    static engine::Object* GetClosestTaggedIntersectingUI(const engine::RectTransform& hitTestRectTransform,
                                                          std::string_view tagToCompare);
    // Every object whose graphic overlaps the rectangle strictly, in registry order: graphics that are
    // active, raycast targets, tagged (not "Untagged") and not on the rectangle's own object.
    static std::vector<engine::Object*> GetAllTaggedIntersectingUI(const engine::RectTransform& source);

private:
    static engine::Rect GetScreenSpaceRect(const engine::RectTransform& rectTransform);
    template <class F>
    static void ForEachIntersecting(const engine::RectTransform& source, F&& f);
};

}  // namespace game
