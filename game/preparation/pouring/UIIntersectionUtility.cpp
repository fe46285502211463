/*
 * Walks the graphics registered with the main canvas, drops those that cannot be hit, tests the
 * rest for rectangle overlap and hands each hit to a callback. One query collects the hits, the
 * other keeps the nearest with a given tag. Without a preparation table, its canvas or a raycaster
 * on that canvas nothing is visited, so the queries return an empty list or null.
 */
#include "game/preparation/pouring/UIIntersectionUtility.h"

#include <cmath>
#include <limits>

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/preparation/items/PreparationTable.h"

namespace game {

namespace {

engine::Canvas* MainCanvas() {
    PreparationTable* table = PreparationTable::Instance();
    engine::RectTransform* rect = table != nullptr ? table->canvasRectTransform : nullptr;
    return rect != nullptr ? rect->gameObject().GetComponent<engine::Canvas>() : nullptr;
}

// Describes the same area with positive sizes, which Overlaps relies on: x = 10 with width -4
// becomes x = 6 with width 4.
engine::Rect Normalised(engine::Rect r) {
    if (r.width < 0) {
        r.x += r.width;
        r.width = -r.width;
    }
    if (r.height < 0) {
        r.y += r.height;
        r.height = -r.height;
    }
    return r;
}

// Touching edges do not count.
bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

engine::Rect UIIntersectionUtility::GetScreenSpaceRect(const engine::RectTransform& rectTransform) {
    // The canvas is a screen overlay: world corners are screen points already.
    engine::Vector3 corners[4];
    rectTransform.GetWorldCorners(corners);
    // Corners 0 and 2 lie opposite each other, so their difference spans the rectangle; a mirrored
    // one gives a negative size, which Normalised turns round.
    return Normalised({corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y});
}

template <class F>
void UIIntersectionUtility::ForEachIntersecting(const engine::RectTransform& source, F&& f) {
    engine::Canvas* canvas = MainCanvas();
    // The raycaster only has to be present; the overlap test below does not use it.
    if (canvas == nullptr || canvas->gameObject().GetComponent<engine::GraphicRaycaster>() == nullptr) return;
    const engine::Rect r = GetScreenSpaceRect(source);
    const engine::Object* own = &source.gameObject();
    for (engine::Graphic* graphic : canvas->graphics()) {
        if (graphic == nullptr) continue;
        engine::Object& object = graphic->gameObject();
        if (&object == own || !object.activeInHierarchy() || object.CompareTag("Untagged") ||
            !graphic->raycastTarget()) {
            continue;
        }
        if (Overlaps(r, GetScreenSpaceRect(object.transform()))) f(object);
    }
}

std::vector<engine::Object*> UIIntersectionUtility::GetAllTaggedIntersectingUI(
    const engine::RectTransform& source) {
    std::vector<engine::Object*> found;
    ForEachIntersecting(source, [&found](engine::Object& object) { found.push_back(&object); });
    return found;
}

engine::Object* UIIntersectionUtility::GetClosestTaggedIntersectingUI(
    const engine::RectTransform& hitTestRectTransform, std::string_view tagToCompare) {
    const engine::Vector3 from = hitTestRectTransform.position();
    engine::Object* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    ForEachIntersecting(hitTestRectTransform, [&](engine::Object& object) {
        if (!object.CompareTag(tagToCompare)) return;
        // Distance runs between the two objects' positions, not their edges, so a larger overlap
        // can lose to an object whose position is nearer.
        const engine::Vector3 at = object.transform().position();
        const float distance = std::hypot(at.x - from.x, at.y - from.y);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &object;
        }
    });
    return best;
}

}  // namespace game
