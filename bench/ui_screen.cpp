// A screen of 500 widgets (images and texts in rows of layout groups): the cost of the per-frame layout
// pass when nothing changed and when one row changed (with the ten panels in one page-wide group, and
// standing alone, where the change reaches one panel of ten), of one raycast, and of a whole frame with
// the event system running.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/HeadlessWorld.h"

namespace {

using namespace engine;

struct Screen500 {
    explicit Screen500(bool pageGroup = true) {
        std::string error;
        Text::SetDefaultFont(Font::Load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", &error));
        world.BuildScene([pageGroup](Scene&) {
            Object* canvas = Object::Create("Canvas");
            canvas->AddComponent<Canvas>();
            canvas->AddComponent<GraphicRaycaster>();
            Object::Create("EventSystem")->AddComponent<EventSystem>();
            Object* page = Object::Create("Page", canvas);
            RectTransform& pt = page->transform();
            pt.SetAnchorMin({0, 0});
            pt.SetAnchorMax({1, 1});
            pt.SetSizeDelta({0, 0});
            if (pageGroup) page->AddComponent<HorizontalLayoutGroup>();
            for (int p = 0; p < 10; ++p) {
                Object* panel = Object::Create("Panel" + std::to_string(p), page);
                if (!pageGroup) {
                    panel->transform().SetAnchorMin({p / 10.0f, 0});
                    panel->transform().SetAnchorMax({(p + 1) / 10.0f, 1});
                    panel->transform().SetSizeDelta({0, 0});
                }
                panel->AddComponent<VerticalLayoutGroup>();
                for (int r = 0; r < 25; ++r) {
                    Object* row = Object::Create("Row", panel);
                    auto* h = row->AddComponent<HorizontalLayoutGroup>();
                    h->SetSpacing(4);
                    Object* icon = Object::Create("Icon", row);
                    icon->AddComponent<Image>();
                    icon->AddComponent<LayoutElement>()->SetPreferredWidth(32);
                    Object* label = Object::Create("Label", row);
                    auto* text = label->AddComponent<Text>();
                    text->SetFontSize(18);
                    text->SetText("Row " + std::to_string(r) + " <b>tea</b>");
                    text->SetRaycastTarget(false);
                }
            }
        });
        world.Step();
        Canvas::UpdateCanvases();
    }
    ~Screen500() { Text::SetDefaultFont(nullptr); }

    HeadlessWorld world;
    InputInjector input;
};

void BM_LayoutOfAnUnchangedScreen(benchmark::State& state) {
    Screen500 screen;
    for (auto _ : state) Canvas::UpdateCanvases();
}
BENCHMARK(BM_LayoutOfAnUnchangedScreen);

void BM_LayoutAfterOneIconToggled(benchmark::State& state) {
    Screen500 screen;
    // The groups reach up to the page, so one icon switched on or off lays out the whole page again.
    Object* page = screen.world.world().activeScene().rootObjects()[0]->GetChild(0);
    Object* icon = page->GetChild(0)->GetChild(0)->GetChild(0);  // panel 0, row 0, its icon
    for (auto _ : state) {
        icon->SetActive(!icon->activeSelf());
        Canvas::UpdateCanvases();
    }
}
BENCHMARK(BM_LayoutAfterOneIconToggled);

void BM_LayoutAfterOneIconToggledInOnePanelOfTen(benchmark::State& state) {
    Screen500 screen(/*pageGroup=*/false);
    // Without the page's group the change stops at its panel: a tenth of the widgets are laid out again.
    Object* page = screen.world.world().activeScene().rootObjects()[0]->GetChild(0);
    Object* icon = page->GetChild(0)->GetChild(0)->GetChild(0);
    for (auto _ : state) {
        icon->SetActive(!icon->activeSelf());
        Canvas::UpdateCanvases();
    }
}
BENCHMARK(BM_LayoutAfterOneIconToggledInOnePanelOfTen);

void BM_RaycastMiss(benchmark::State& state) {
    Screen500 screen;
    RaycastResult hit;
    // Between the icons and texts of a row, where no raycast target is: every node is visited.
    for (auto _ : state) benchmark::DoNotOptimize(EventSystem::Raycast({1919.5f, 1079.5f}, hit));
}
BENCHMARK(BM_RaycastMiss);

void BM_RaycastHitIcon(benchmark::State& state) {
    Screen500 screen;
    RaycastResult hit;
    for (auto _ : state) benchmark::DoNotOptimize(EventSystem::Raycast({10, 10}, hit));
}
BENCHMARK(BM_RaycastHitIcon);

void BM_FullFrameWithPointerMoving(benchmark::State& state) {
    Screen500 screen;
    float x = 0;
    for (auto _ : state) {
        x = x > 1900 ? 0 : x + 7;
        screen.input.MoveMouse({x, 500});
        screen.world.Step();
    }
}
BENCHMARK(BM_FullFrameWithPointerMoving);

}  // namespace
