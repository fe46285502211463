#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweenShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "support/HeadlessWorld.h"

namespace engine {
namespace {

struct UiCase {
    const char* name;
    // Adds the widget to `o`, starts a linear 1 s tween on it and returns a reader of the animated value.
    std::function<std::function<float()>(Object& o)> start;
    float halfway;
    float end;
};

TEST(UiTweenShortcutsTest, WidgetPropertiesAnimateAndBindToTheirObject) {
    const UiCase cases[] = {
        {"image colour",
         [](Object& o) {
             Image* i = o.AddComponent<Image>();
             i->SetColor({1, 1, 1, 1});
             DoColor(*i, {1, 0.5f, 0.5f, 1}, 1).SetEase(Ease::Linear);
             return std::function<float()>([i] { return i->color().g; });
         },
         0.75f, 0.5f},
        {"text alpha",
         [](Object& o) {
             Text* t = o.AddComponent<Text>();
             t->SetColor({0.2f, 0.2f, 0.2f, 0});
             DoFade(*t, 1, 1).SetEase(Ease::Linear);
             return std::function<float()>([t] { return t->color().a + t->color().r; });
         },
         0.7f, 1.2f},
        {"canvas group alpha",
         [](Object& o) {
             CanvasGroup* g = o.AddComponent<CanvasGroup>();
             DoFade(*g, 0, 1).SetEase(Ease::Linear);
             return std::function<float()>([g] { return g->alpha(); });
         },
         0.5f, 0.0f},
        {"fill amount",
         [](Object& o) {
             Image* i = o.AddComponent<Image>();
             i->SetFillAmount(0);
             DoFillAmount(*i, 1, 1).SetEase(Ease::Linear);
             return std::function<float()>([i] { return i->fillAmount(); });
         },
         0.5f, 1.0f},
        {"shadow offset",
         [](Object& o) {
             Shadow* s = o.AddComponent<Shadow>();
             s->SetEffectDistance({0, 0});
             DoShadowOffset(*s, {4, -8}, 1).SetEase(Ease::Linear);
             return std::function<float()>([s] { return s->effectDistance().y; });
         },
         -4.0f, -8.0f},
        {"material property",
         [](Object& o) {
             Image* i = o.AddComponent<Image>();
             i->material().SetFloat("_GreyscaleLuminosity", 1);
             DoMaterialFloat(*i, "_GreyscaleLuminosity", 0, 1).SetEase(Ease::Linear);
             return std::function<float()>([i] { return i->material().GetFloat("_GreyscaleLuminosity"); });
         },
         0.5f, 0.0f},
    };
    for (const UiCase& c : cases) {
        HeadlessWorld hw;
        Object* o = Object::Create("widget");
        std::function<float()> read = c.start(*o);
        EXPECT_EQ(Tweens::Count(o), 1) << c.name;
        hw.Step(30);
        EXPECT_NEAR(read(), c.halfway, 1e-3f) << c.name;
        hw.Step(31);
        EXPECT_NEAR(read(), c.end, 1e-6f) << c.name;
        EXPECT_EQ(Tweens::Count(o), 0) << c.name;
    }
}

}  // namespace
}  // namespace engine
