#pragma once

#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class Shadow;

// Tweens of the UI widgets' animated properties. Each reads its start when it starts, is bound to the
// widget's object (kill by that object kills it; destroying it drops the tween untouched) and returns a
// playing tween with the default ease. Images and texts are graphics.

// The graphic's colour (all four channels) or its alpha alone.
Tween DoColor(Graphic& graphic, Color end, float duration);
Tween DoFade(Graphic& graphic, float alpha, float duration);
// The canvas group's alpha.
Tween DoFade(CanvasGroup& group, float alpha, float duration);
// The image's fill amount (0..1).
Tween DoFillAmount(Image& image, float amount, float duration);
// The shadow's offset.
Tween DoShadowOffset(Shadow& shadow, Vector2 end, float duration);
// A float or colour property of the graphic's own material copy, by name.
Tween DoMaterialFloat(Graphic& graphic, std::string_view property, float end, float duration);
Tween DoMaterialColor(Graphic& graphic, std::string_view property, Color end, float duration);

}  // namespace engine
