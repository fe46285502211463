/*
 * Builds each tween from a getter, a setter, an end value and a duration handed to Tween::To. The
 * lambdas hold a raw pointer to the widget, so the widget must also be passed first, as the object
 * the tween is bound to. Material properties are looked up by name again on each read and write.
 */
#include "engine/tween/UiTweenShortcuts.h"

#include <memory>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"

namespace engine {

Tween DoColor(Graphic& graphic, Color end, float duration) {
    Graphic* g = &graphic;
    return Tween::To(
        *g, [g] { return g->color(); }, [g](Color c) { g->SetColor(c); }, end, duration);
}

Tween DoFade(Graphic& graphic, float alpha, float duration) {
    Graphic* g = &graphic;
    return Tween::To(
        *g, [g] { return g->color().a; },
        [g](float a) {
            // Reads the colour again at each step and replaces only its alpha, so a change made to
            // red, green or blue while the fade runs is kept.
            Color c = g->color();
            c.a = a;
            g->SetColor(c);
        },
        alpha, duration);
}

Tween DoFade(CanvasGroup& group, float alpha, float duration) {
    CanvasGroup* g = &group;
    return Tween::To(
        *g, [g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, alpha, duration);
}

Tween DoFillAmount(Image& image, float amount, float duration) {
    Image* i = &image;
    return Tween::To(
        *i, [i] { return i->fillAmount(); }, [i](float f) { i->SetFillAmount(f); }, amount, duration);
}

Tween DoShadowOffset(Shadow& shadow, Vector2 end, float duration) {
    Shadow* s = &shadow;
    return Tween::To(
        *s, [s] { return s->effectDistance(); }, [s](Vector2 d) { s->SetEffectDistance(d); }, end, duration);
}

Tween DoMaterialFloat(Graphic& graphic, std::string_view property, float end, float duration) {
    Graphic* g = &graphic;
    // The getter and the setter share one copy of the name, made once here.
    auto name = std::make_shared<const std::string>(property);
    return Tween::To(
        *g, [g, name] { return g->material().GetFloat(*name); },
        [g, name](float v) { g->material().SetFloat(*name, v); }, end, duration);
}

Tween DoMaterialColor(Graphic& graphic, std::string_view property, Color end, float duration) {
    Graphic* g = &graphic;
    // The view may point at text that is gone before the tween ends, so the lambdas need an owned
    // string. Sharing it lets them be copied without copying the text.
    auto name = std::make_shared<const std::string>(property);
    return Tween::To(
        *g, [g, name] { return g->material().GetColor(*name); },
        [g, name](Color c) { g->material().SetColor(*name, c); }, end, duration);
}

}  // namespace engine
