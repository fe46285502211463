#pragma once

#include "engine/core/Matrix3x2.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace engine {

class RectTransform;

// A rect's placement worked out from its parent's: its local rect and its world matrix. Walks that go down a
// tree (raycasts, drawing) carry these along instead of asking every node for its chain again.
struct RectFrame {
    Rect rect;
    Matrix3x2 world;
};

// Conversions between the screen, world space and a rect's local space. With the overlay canvas world space
// is screen space (pixels, bottom-left origin, y up), so screen and world points are the same numbers.
class RectTransformUtility {
public:
    // The frame of `t` given its parent's frame (a root's parent frame is a zero rect and the identity).
    static RectFrame ChildFrame(const RectTransform& t, const RectFrame& parent);
    // The frame of `t` computed from the root down.
    static RectFrame FrameOf(const RectTransform& t);

    static Vector2 WorldToScreenPoint(Vector2 world) { return world; }
    // The screen point in `t`'s local space; false when `t` has a zero scale and cannot be inverted.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& t, Vector2 screen, Vector2& local);
    // Whether the screen point falls inside `t`'s rect (edges included).
    static bool RectangleContainsScreenPoint(const RectTransform& t, Vector2 screen);
    // The axis-aligned screen rectangle around `t`'s world corners.
    static Rect ScreenRect(const RectTransform& t);
    // The axis-aligned box around a frame's four world corners (a turned rect's box covers all of it).
    static Rect BoundingBox(const RectFrame& frame);
};

}  // namespace engine
