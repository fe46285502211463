#pragma once

#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"

namespace engine {

// How a z rotation tween travels: the short way round (at most half a turn), or the whole way from the
// start angle to the end angle as given (720 turns twice).
enum class RotateMode : int32_t { Shortest = 0, WholeWay = 1 };

const char* EnumMemberName(RotateMode value);

// Tweens of what the game animates on a rect transform. Each reads its start when it starts, is bound to
// the transform's object (kill by that object kills it; destroying it drops the tween untouched) and
// returns a playing tween with the default ease.

// Anchored position to `end` (both axes, or x or y only).
Tween DoAnchorPos(RectTransform& rect, Vector2 end, float duration);
Tween DoAnchorPosX(RectTransform& rect, float x, float duration);
Tween DoAnchorPosY(RectTransform& rect, float y, float duration);
// Local position to `end`.
Tween DoLocalMove(RectTransform& rect, Vector3 end, float duration);
// Local scale: all three axes to `end`, to a uniform scale, or x or y only.
Tween DoScale(RectTransform& rect, Vector3 end, float duration);
Tween DoScale(RectTransform& rect, float uniform, float duration);
Tween DoScaleX(RectTransform& rect, float x, float duration);
Tween DoScaleY(RectTransform& rect, float y, float duration);
// Local z rotation to `degrees`, the short way round or the whole way.
Tween DoLocalRotateZ(RectTransform& rect, float degrees, float duration,
                     RotateMode mode = RotateMode::Shortest);
// Size delta to `end`.
Tween DoSizeDelta(RectTransform& rect, Vector2 end, float duration);

// Shakes the anchored position around where it is when the shake starts and ends exactly there:
// `strength` per axis, `vibrato` direction changes, `randomness` in degrees (0..180), rounding to whole
// units with `snapping`, the strength fading to 0 with `fadeOut`, any direction and size per waypoint with
// `fullRandom`. Deterministic under the world's seeded random source.
Tween DoShakeAnchorPos(RectTransform& rect, float duration, Vector2 strength, int vibrato = 10,
                       float randomness = 90.0f, bool snapping = false, bool fadeOut = true,
                       bool fullRandom = false);
Tween DoShakeAnchorPos(RectTransform& rect, float duration, float strength, int vibrato = 10,
                       float randomness = 90.0f, bool snapping = false, bool fadeOut = true,
                       bool fullRandom = false);

}  // namespace engine
