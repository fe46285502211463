/*
 * Draws small canvas scenes with the software SDL backend and checks pixels of the resulting
 * pictures. A test builds its tree in BuildScene, Render draws it and writes a PNG, and Png reads
 * that back with y counted upward, so canvas places turn into pixel places by the scaler's factor
 * alone. The tests share one backend and its sprite cache, so cache counters are compared with an
 * earlier reading, and a test that counts rasterised pictures writes sprite files under ids of its
 * own.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <tuple>

#include "BackendFixture.h"
#include "engine/core/Object.h"
#include "engine/sdl/CanvasRenderer.h"
#include "engine/sdl/SpriteCache.h"
#include "engine/text/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/MaterialEffects.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "support/HeadlessWorld.h"

namespace engine {
namespace {

struct Rgba {
    int r, g, b, a;
};

// A written PNG read back; pixels addressed bottom-up like the screen.
class Png {
public:
    // A file that cannot be loaded leaves the surface null, which ok() reports; SDL_FreeSurface
    // accepts null. The conversion fixes the byte order in memory to r, g, b, a, which At relies
    // on.
    explicit Png(const std::string& path) {
        SDL_Surface* raw = IMG_Load(path.c_str());
        if (raw) surface_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
    }
    ~Png() { SDL_FreeSurface(surface_); }
    bool ok() const { return surface_ != nullptr; }
    // The surface keeps its top row first, so y = 0 in a picture 360 high is row 359. Rows are
    // pitch bytes apart, which can be more than four times the width. Needs ok() and a place
    // inside the picture, since neither is checked here.
    Rgba At(int x, int y) const {
        const auto* p =
            static_cast<const uint8_t*>(surface_->pixels) + (surface_->h - 1 - y) * surface_->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    // How many pixels of the box are brighter than the threshold in every channel.
    int BrightIn(int x0, int y0, int x1, int y1, int threshold = 200) const {
        // The box leaves out x1 and y1, so a box that is bright throughout gives (x1 - x0) * (y1 -
        // y0). Pure red, green or blue does not count, as two of its channels are dark.
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Rgba c = At(x, y);
                n += c.r > threshold && c.g > threshold && c.b > threshold;
            }
        return n;
    }

private:
    SDL_Surface* surface_ = nullptr;
};

// Alpha is left out of the comparison. The tolerance holds for each channel on its own, and 0 asks
// for the exact colour.
MATCHER_P4(IsColor, r, g, b, tolerance, "") {
    return std::abs(arg.r - r) <= tolerance && std::abs(arg.g - g) <= tolerance &&
           std::abs(arg.b - b) <= tolerance;
}

// googletest finds this by argument-dependent lookup and prints a failed pixel as a colour instead
// of as raw bytes.
void PrintTo(const Rgba& c, std::ostream* os) {
    *os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

class CanvasRenderTest : public BackendFixture {
protected:
    // A child placed by its bottom-left corner in canvas units.
    static Object* Place(const char* name, Object* parent, float x, float y, float w, float h) {
        // With both anchors on the parent's bottom-left corner, the size delta is the size itself,
        // and the zero pivot makes the position that of the object's own corner. A test that sets
        // the pivot to the middle afterwards turns the same position into the object's centre.
        Object* o = Object::Create(name, parent);
        RectTransform& t = o->transform();
        t.SetAnchorMin({0, 0});
        t.SetAnchorMax({0, 0});
        t.SetPivot({0, 0});
        t.SetAnchoredPosition({x, y});
        t.SetSizeDelta({w, h});
        return o;
    }

    // A sprite record for the square sprite file `id`, `size` pixels a side, sliced at `border`.
    static Sprite SlicedSprite(const char* id, float size, SpriteBorder border) {
        Sprite s;
        s.id = id;
        s.width = s.height = size;
        s.border = border;
        return s;
    }

    // Draws the scene and returns the PNG's path; set ZV_KEEP_RENDERS to a folder to look at the pictures.
    std::string Render(HeadlessWorld& world, int frames = 2) {
        const char* keep = std::getenv("ZV_KEEP_RENDERS");
        const std::filesystem::path dir = keep ? std::filesystem::path(keep) : folder_;
        // Named after the running test, so a second Render in one test overwrites the first
        // picture; read each into a Png before drawing the next.
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        const std::string path = (dir / (name + ".png")).string();
        // A fatal assertion needs a function that returns void, so a failure is only recorded
        // here, and the callers check ok() before they read pixels.
        EXPECT_TRUE(backend_->RenderFrames(world.world(), frames, path));
        // The backend belongs to the whole suite and outlives this world, so it lets go of the
        // world after each picture.
        backend_->Detach();
        return path;
    }
};

TEST_F(CanvasRenderTest, DrawsImagesFillsMasksTextAndGroupAlphaWhereTheTreeSaysSo) {
    HeadlessWorld world;
    std::string fontError;
    auto font = Font::Load(std::string(ZV_ASSET_DIR) + "/fonts/ZimbrelSans.ttf", &fontError);
    ASSERT_TRUE(font) << fontError;
    SpriteCache& sprites = backend_->sprites();
    world.BuildScene([&](Scene&) {
        // 640 x 360 screen, reference 1280 x 720: one canvas unit is half a pixel.
        Object* canvas = Object::Create("Canvas");
        canvas->AddComponent<Canvas>();
        auto* scaler = canvas->AddComponent<CanvasScaler>();
        scaler->SetReferenceResolution({1280, 720});

        // Covers pixels 20 to 120 both ways, so the check at (70, 70) is its centre.
        Place("Red", canvas, 40, 40, 200, 200)->AddComponent<Image>()->SetSprite(sprites.Find("ui/red"));

        // Spans pixels 150 to 250 across. Half filled from the left it ends at 200, between the
        // checks at 170 and 230.
        auto* fill = Place("Fill", canvas, 300, 40, 200, 200)->AddComponent<Image>();
        fill->SetColor({0, 0, 1, 1});
        fill->SetType(ImageType::Filled);
        fill->SetFillMethod(FillMethod::Horizontal);
        fill->SetFillOrigin(0);
        fill->SetFillAmount(0.5f);

        // The mask covers pixels 300 to 350 across and 20 to 70 up, its child 250 to 450 and -30
        // to 170. The checks at (290, 45) and (325, 80) are therefore inside the child and outside
        // the mask.
        Object* mask = Place("Mask", canvas, 600, 40, 100, 100);
        mask->AddComponent<RectMask>();
        Place("Masked", mask, -100, -100, 400, 400)->AddComponent<Image>()->SetColor({0, 1, 0, 1});

        Object* group = Place("Group", canvas, 800, 40, 100, 100);
        group->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
        // An image without sprite or colour is plain white, so half alpha over the black
        // background gives 128.
        Place("Half", group, 0, 0, 100, 100)->AddComponent<Image>();

        auto* rotated = Place("Rotated", canvas, 1000, 40, 200, 40)->AddComponent<Image>();
        rotated->SetColor({1, 1, 0, 1});
        // The new pivot and position put the centre at pixel (550, 70). Lying, the bar would cover
        // 500 to 600 across and 60 to 80 up; upright it covers 540 to 560 and 20 to 120, which the
        // checks at (550, 110) and (590, 70) tell apart.
        rotated->transform().SetPivot({0.5f, 0.5f});
        rotated->transform().SetAnchoredPosition({1100, 140});
        rotated->transform().SetLocalRotationZ(90);

        auto* text = Place("Text", canvas, 40, 400, 800, 200)->AddComponent<Text>();
        text->SetFont(font);
        text->SetFontSize(120);
        text->SetText("<sprite name=\"ui/red\">HH");
        text->SetEnableWordWrapping(false);
        auto* shadow = text->gameObject().AddComponent<Shadow>();
        shadow->SetEffectColor({0, 0, 1, 1});
        // Far enough down that the shadow's rows, 130 to 200, stay clear of the rows 230 to 300 in
        // which the letters are counted.
        shadow->SetEffectDistance({0, -200});
    });
    const Png png(Render(world));
    ASSERT_TRUE(png.ok());

    EXPECT_THAT(png.At(5, 5), IsColor(0, 0, 0, 0)) << "background";
    EXPECT_THAT(png.At(70, 70), IsColor(255, 0, 0, 2)) << "sprite image";
    EXPECT_THAT(png.At(170, 70), IsColor(0, 0, 255, 2)) << "filled half";
    EXPECT_THAT(png.At(230, 70), IsColor(0, 0, 0, 0)) << "unfilled half";
    EXPECT_THAT(png.At(325, 45), IsColor(0, 255, 0, 0)) << "inside the mask";
    EXPECT_THAT(png.At(290, 45), IsColor(0, 0, 0, 0)) << "masked child left of its mask";
    EXPECT_THAT(png.At(325, 80), IsColor(0, 0, 0, 0)) << "masked child above its mask";
    EXPECT_THAT(png.At(425, 45), IsColor(128, 128, 128, 2)) << "canvas group at half alpha";
    EXPECT_THAT(png.At(550, 110), IsColor(255, 255, 0, 2)) << "rotated bar now upright";
    EXPECT_THAT(png.At(590, 70), IsColor(0, 0, 0, 0)) << "rotated bar no longer lying";

    // The text's box spans y 200..300 px: the sprite first, then white letters, with the shadow 100 px lower.
    const int lineTop = 300;
    EXPECT_THAT(png.At(40, lineTop - 40), IsColor(255, 0, 0, 2)) << "inline sprite";
    EXPECT_GT(png.BrightIn(70, lineTop - 70, 200, lineTop), 300) << "letters drawn";
    EXPECT_EQ(png.BrightIn(300, 200, 640, 300), 0) << "nothing after the text";
    // Blue alone would count white pixels too, so red has to be low as well.
    int shadowBlue = 0;
    for (int x = 70; x < 200; ++x)
        for (int y = lineTop - 170; y < lineTop - 100; ++y)
            shadowBlue += png.At(x, y).b > 200 && png.At(x, y).r < 50;
    EXPECT_GT(shadowBlue, 300) << "text shadow";
}

TEST_F(CanvasRenderTest, MaterialLooksAndAMissingSpriteDrawVisibly) {
    // The engine knows no property names of its own: the looks follow the names handed in.
    const MaterialEffectNames names{"bright", "grey", "greyTint", "outline", "shine"};
    MaterialEffects::SetNames(names);
    HeadlessWorld world;
    SpriteCache& sprites = backend_->sprites();
    world.BuildScene([&](Scene&) {
        Object* canvas = Object::Create("Canvas");
        canvas->AddComponent<Canvas>();
        // The reference equals the screen size, so one canvas unit is one pixel.
        canvas->AddComponent<CanvasScaler>()->SetReferenceResolution({640, 360});

        auto* grey = Place("Grey", canvas, 0, 0, 100, 100)->AddComponent<Image>();
        grey->SetSprite(sprites.Find("ui/red"));
        grey->material().SetFloat(names.greyscaleAmount, 1);

        auto* dark = Place("Dark", canvas, 120, 0, 100, 100)->AddComponent<Image>();
        dark->SetSprite(sprites.Find("ui/red"));
        dark->material().SetFloat(names.brightness, 0.5f);

        auto* outline = Place("Outline", canvas, 260, 20, 60, 60)->AddComponent<Image>();
        outline->SetSprite(sprites.Find("ui/white"));
        outline->material().SetFloat(names.outlineAlpha, 1);

        auto* shine = Place("Shine", canvas, 360, 0, 100, 100)->AddComponent<Image>();
        shine->SetSprite(sprites.Find("ui/red"));
        shine->material().SetFloat(names.shineLocation, 0.5f);

        Place("Missing", canvas, 500, 0, 64, 64)->AddComponent<Image>()->SetSprite(sprites.Find("ui/gone"));

        auto* strip = Place("Strip", canvas, 0, 200, 200, 50)->AddComponent<RawImage>();
        strip->SetTexture("ui/wide");
        // The texture is read from its middle for one full width: pixels 0 to 100 show its right
        // half, and 100 to 200 wrap round to its left half. Both halves are checked below.
        strip->SetUvRect({0.5f, 0, 1, 1});
    });
    const Png png(Render(world));
    ASSERT_TRUE(png.ok());
    // Red's luminance is 0.299 * 255.
    EXPECT_THAT(png.At(50, 50), IsColor(76, 76, 76, 3)) << "greyscale";
    EXPECT_THAT(png.At(170, 50), IsColor(128, 0, 0, 3)) << "half brightness";
    // The picture begins at x = 260, so the glow has to show 2 pixels outside it and be gone 10
    // pixels outside.
    EXPECT_GT(png.At(258, 50).r, 100) << "outline glow outside the picture";
    EXPECT_THAT(png.At(250, 50), IsColor(0, 0, 0, 0)) << "glow ends near the picture";
    // The image spans 360 to 460, so 410 is the shine location of 0.5. The sprite is pure red, so
    // green there can only come from the shine.
    const Rgba centre = png.At(410, 50), edge = png.At(365, 50);
    EXPECT_GT(centre.g, 100) << "shine band in the middle";
    EXPECT_THAT(edge, IsColor(255, 0, 0, 2)) << "no shine at the edge";
    // An even checker is about half magenta. Accepting between a quarter and three quarters of the
    // 4096 pixels leaves its square size open, yet fails for an empty or a flat box.
    int magenta = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 500; x < 564; ++x) {
            const Rgba c = png.At(x, y);
            magenta += c.r > 200 && c.g < 50 && c.b > 200;
        }
    EXPECT_GT(magenta, 64 * 64 / 4) << "placeholder checker";
    EXPECT_LT(magenta, 64 * 64 * 3 / 4) << "placeholder checker";
    EXPECT_THAT(png.At(50, 225), IsColor(0, 255, 0, 2)) << "wrapped raw image";
    EXPECT_THAT(png.At(150, 225), IsColor(0, 255, 0, 2)) << "wrapped raw image, second repeat";
    // The names are static state and would otherwise stay set for the tests that follow.
    MaterialEffects::SetNames({});
}

TEST_F(CanvasRenderTest, SlicedImagesAtFractionalPlacesLeaveNoSeams) {
    struct Case {
        float x, y, w, h;
    };
    // Canvas units at 0.8 px each: the slice edges land on every kind of fraction.
    const Case cases[] = {{10.3f, 10.6f, 90.6f, 70.4f},    {130.7f, 10.2f, 71.9f, 93.3f},
                          {230.55f, 10.9f, 55.55f, 60.8f}, {320.15f, 120.45f, 149.35f, 50.65f},
                          {10.9f, 120.1f, 200.7f, 41.7f},  {500.4f, 10.4f, 63.3f, 181.3f}};
    // Four different borders, so the inner edges land on different fractions from side to side.
    // SetSprite takes the record by pointer, and a static one outlives the world.
    static const Sprite sliced = SlicedSprite("ui/white", 32, {11, 9, 13, 10});
    HeadlessWorld world;
    world.BuildScene([&](Scene&) {
        Object* canvas = Object::Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>()->SetReferenceResolution({800, 450});
        for (const Case& c : cases) {
            auto* image = Place("Sliced", canvas, c.x, c.y, c.w, c.h)->AddComponent<Image>();
            image->SetSprite(&sliced);
            image->SetType(ImageType::Sliced);
        }
    });
    const Png png(Render(world));
    ASSERT_TRUE(png.ok());
    const float scale = 0.8f;
    for (const Case& c : cases) {
        // Every pixel inside the image, one pixel in from its edges, is the sprite's white.
        const int x0 = static_cast<int>(std::ceil(c.x * scale)) + 1,
                  x1 = static_cast<int>(std::floor((c.x + c.w) * scale)) - 1;
        const int y0 = static_cast<int>(std::ceil(c.y * scale)) + 1,
                  y1 = static_cast<int>(std::floor((c.y + c.h) * scale)) - 1;
        // The box is half open, so its area is the count when it is white throughout, and a single
        // darker seam pixel makes the count fall short. The first image runs from 10.3 * 0.8 =
        // 8.24 to 100.9 * 0.8 = 80.72 across, so columns 10 to 78 are looked at.
        EXPECT_EQ(png.BrightIn(x0, y0, x1, y1), (x1 - x0) * (y1 - y0)) << "image at " << c.x << ", " << c.y;
    }
}

// A slim sliced panel on screen is its whole picture, texel for texel, at its own size; scaled, its middle
// still runs alike across every row between its borders.
TEST_F(CanvasRenderTest, ASlimPanelIsDrawnAsItsWholePicture) {
    // Without the dot the columns between the borders are alike in every row, the case in which
    // slim() is expected to hold further down.
    WritePanel("ui/slim_panel", false);
    static const Sprite panel = SlicedSprite("ui/slim_panel", 100, {20, 20, 20, 20});
    HeadlessWorld world;
    world.BuildScene([&](Scene&) {
        Object* canvas = Object::Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>()->SetReferenceResolution({640, 360});
        // At scale 1 the panel covers 20 to 500 across and 10 to 160 up. At 1.25 it runs from 20
        // to 620, with its middle between 45 and 595, and up to 180 + 187.5 = 367.5, past the top
        // of the screen; the last loop therefore stays within columns 49 to 589 and below row 359.
        for (auto [x, y, scale] : {std::tuple{20.0f, 10.0f, 1.0f}, std::tuple{20.0f, 180.0f, 1.25f}}) {
            Object* o = Place("Panel", canvas, x, y, 480, 150);
            o->transform().SetLocalScale({scale, scale, 1});
            auto* image = o->AddComponent<Image>();
            image->SetSprite(&panel);
            image->SetType(ImageType::Sliced);
        }
    });
    const Png png(Render(world));
    ASSERT_TRUE(png.ok());

    // Size, border and slice scale have to match the unscaled panel above, or the pictures
    // compared would not be the same one.
    SpriteRequest request;
    request.id = panel.id;
    request.pixelWidth = 480;
    request.pixelHeight = 150;
    request.sliceScale = 1;
    request.border = panel.border;
    SpriteCache& sprites = backend_->sprites();
    // Holds the premise: if the cache did not keep this panel slim, the comparison would say
    // nothing about how slim panels are drawn.
    ASSERT_TRUE(sprites.Get(request).slim());
    // Asked for with a look, the panel comes as its full 480 x 150 picture, which serves as the
    // reference.
    const std::vector<uint32_t> whole =
        Shown(sprites.Get(request, {SpriteLook::Recolored, 1, 0, Color::white()}).texture);
    for (int ty = 0; ty < 150; ++ty)
        for (int tx = 0; tx < 480; ++tx) {
            // Shown returns the whole window, so rows are 640 apart although the panel is only 480
            // wide.
            const uint32_t t = whole[static_cast<size_t>(ty) * 640 + static_cast<size_t>(tx)];
            // The reference runs top-down and At counts from the bottom: ty = 0 is the panel's top
            // row, y = 159.
            const Rgba shown = png.At(20 + tx, 10 + 149 - ty);
            // RGBA32 keeps red in the first byte, which on a little-endian machine is the lowest,
            // so the low 24 bits are r, g << 8 and b << 16. The mask drops alpha.
            ASSERT_EQ(shown.r | shown.g << 8 | shown.b << 16, static_cast<int>(t & 0xFFFFFF))
                << tx << "," << ty;
        }
    // The scaled one: 600 x 187 from (20, 180), its borders 25 wide.
    for (int y = 181; y < 359; ++y)
        for (int x = 50; x < 590; ++x) ASSERT_EQ(png.At(x, y).r, png.At(49, y).r) << x << "," << y;
}

TEST_F(CanvasRenderTest, ATurnedMaskClipsToTheBoxAroundItsCorners) {
    HeadlessWorld world;
    world.BuildScene([&](Scene&) {
        Object* canvas = Object::Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>()->SetReferenceResolution({640, 360});
        // A 100 x 100 mask turned by 45 degrees around its centre (320, 180): its box is about 141 wide.
        Object* mask = Place("Mask", canvas, 320, 180, 100, 100);
        // The middle pivot makes (320, 180) the centre. Half the diagonal of the square is about
        // 70.7, so the box runs from 249.3 to 390.7 across and from 109.3 to 250.7 up.
        mask->transform().SetPivot({0.5f, 0.5f});
        mask->transform().SetLocalRotationZ(45);
        mask->AddComponent<RectMask>();
        Object* child = Place("Child", mask, 50, 50, 400, 400);  // centred on the mask
        child->transform().SetPivot({0.5f, 0.5f});
        // Undoes the mask's turn, so the child stands upright on the screen and, 400 wide, covers
        // the mask's whole box. What is missing from it was cut by the mask.
        child->transform().SetLocalRotationZ(-45);
        child->AddComponent<Image>()->SetColor({0, 1, 0, 1});
    });
    const Png png(Render(world));
    ASSERT_TRUE(png.ok());
    EXPECT_THAT(png.At(320, 180), IsColor(0, 255, 0, 0)) << "centre";
    // 65 left of and 60 below the centre: the sum of 125 is beyond the 70.7 that the turned square
    // reaches, yet the point is inside its box.
    EXPECT_THAT(png.At(255, 120), IsColor(0, 255, 0, 0)) << "corner of the box, outside the turned square";
    EXPECT_THAT(png.At(245, 180), IsColor(0, 0, 0, 0)) << "left of the box";
    EXPECT_THAT(png.At(320, 255), IsColor(0, 0, 0, 0)) << "above the box";
}

TEST_F(CanvasRenderTest, WhatOpaquePicturesAcrossTheScreenHideIsNeitherDrawnNorRasterised) {
    // The screen is 640 x 360; places are bottom-left corners in pixels. The picture under the covers is
    // 100 x 50 at (10, 10), near the bottom.
    struct Band {
        float y, height, width;
    };
    // One arrangement of covers over the same small picture; `hides` is the expected outcome.
    struct Case {
        const char* name;
        const char* coverFill;  // none: a missing picture
        bool holed;             // the covers' right half transparent
        float alpha;
        std::vector<Band> covers;
        bool hides;
        bool tiled = false;  // the covers repeat their picture across the band
    };
    // The picture takes up 10 to 110 across and 10 to 60 up. A cover 600 wide lies over all of it
    // and still must not count, as covers have to reach from edge to edge of the screen. A band 70
    // high hides the picture, while one 40 high leaves its rows 40 to 60 in view.
    const Case cases[] = {
        {"opaque, whole screen", "#ff0000", false, 1, {{0, 360, 640}}, true},
        {"faded", "#ff0000", false, 0.9f, {{0, 360, 640}}, false},
        {"short of the right edge", "#ff0000", false, 1, {{0, 360, 600}}, false},
        {"transparent in parts", "#ff0000", true, 1, {{0, 360, 640}}, false},
        {"missing", nullptr, false, 1, {{0, 360, 640}}, false},
        {"two bands meeting over the screen", "#ff0000", false, 1, {{0, 200, 640}, {150, 210, 640}}, true},
        {"a band across the bottom, over the picture", "#ff0000", false, 1, {{0, 70, 640}}, true},
        {"a band across the bottom, part of the picture out", "#ff0000", false, 1, {{0, 40, 640}}, false},
        {"opaque repeats across the whole screen", "#ff0000", false, 1, {{0, 360, 640}}, true, true},
        {"repeats transparent in parts", "#ff0000", true, 1, {{0, 360, 640}}, false, true},
    };
    SpriteCache& sprites = backend_->sprites();
    int index = 0;
    for (const Case& c : cases) {
        // Pictures of their own, so each is rasterised anew unless hidden.
        const std::string n = std::to_string(++index), underId = "ui/under_" + n, coverId = "ui/cover_" + n;
        WriteSvg(underId, 200, 100, "#00ff00");
        if (c.coverFill) WriteSvg(coverId, 64, 64, c.coverFill);
        // Replaces the file just written: the same size, but painted only in its left half.
        if (c.holed)
            std::ofstream(folder_ / "sprites" / (coverId + ".svg"))
                << R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">)"
                << R"(<rect x="0" y="0" width="32" height="64" fill="#ff0000"/></svg>)";
        HeadlessWorld world;
        world.BuildScene([&](Scene&) {
            Object* canvas = Object::Create("Canvas");
            canvas->AddComponent<Canvas>();
            canvas->AddComponent<CanvasScaler>()->SetReferenceResolution({640, 360});
            Place("Under", canvas, 10, 10, 100, 50)->AddComponent<Image>()->SetSprite(sprites.Find(underId));
            // Added after the picture, so they are drawn on top of it.
            for (const Band& b : c.covers) {
                auto* cover = Place("Cover", canvas, 0, b.y, b.width, b.height)->AddComponent<Image>();
                cover->SetSprite(sprites.Find(coverId));
                cover->SetColor({1, 1, 1, c.alpha});
                if (c.tiled) cover->SetType(ImageType::Tiled);
                // In the cache already: only the rest is counted.
                if (c.tiled)
                    sprites.Get(coverId, 64, 64);
                else
                    sprites.Get(coverId, b.width, b.height);
            }
        });
        // Read only now, because building the scene has already rasterised the covers. The one
        // picture left to count is the one under them.
        const uint64_t before = sprites.picturesRasterised();
        const Png png(Render(world));
        ASSERT_TRUE(png.ok()) << c.name;
        EXPECT_EQ(sprites.picturesRasterised() - before, c.hides ? 0u : 1u) << c.name;
        if (c.hides) {
            // This place is inside the picture and inside the covers of each hiding case; green
            // here would mean that the picture shows.
            EXPECT_THAT(png.At(30, 30), IsColor(255, 0, 0, 2)) << c.name;  // the cover, over the picture
        }
    }
}

TEST_F(CanvasRenderTest, ALayerWiderThanTheScreenSlidingUpIsRasterisedOnceAsItsColumnsOnScreen) {
    WriteSvg("ui/layer", 200, 20, "#0000ff");
    SpriteCache& sprites = backend_->sprites();
    HeadlessWorld world;
    Object* layer = nullptr;
    world.BuildScene([&](Scene&) {
        Object* canvas = Object::Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>()->SetReferenceResolution({640, 360});
        // 1000 x 100 pixels, 180 past either side of the 640 x 360 screen, partly below it at first.
        layer = Place("Layer", canvas, -180, -60, 1000, 100);
        layer->AddComponent<Image>()->SetSprite(sprites.Find("ui/layer"));
    });
    // Earlier tests have left pictures in the shared cache, so only the growth from here on is
    // checked.
    const uint64_t rasterised = sprites.picturesRasterised();
    const size_t held = sprites.bytesHeld();
    // The screen first shows just the layer's top 40 rows, then all 100. Sampling 70 rows above
    // its lower edge gives y = 10, 70 and 190, on the screen each time.
    for (float y : {-60.0f, 0.0f, 120.0f}) {
        layer->transform().SetAnchoredPosition({-180, y});
        const Png png(Render(world, 1));
        ASSERT_TRUE(png.ok());
        EXPECT_THAT(png.At(5, static_cast<int>(y) + 70), IsColor(0, 0, 255, 2)) << y;
        EXPECT_THAT(png.At(635, static_cast<int>(y) + 70), IsColor(0, 0, 255, 2)) << y;
    }
    // One picture serves all three places. Had only the rows in view been rasterised, the first
    // move up would have needed another.
    EXPECT_EQ(sprites.picturesRasterised() - rasterised, 1u);
    // 256000 bytes, where the full width of 1000 would take 400000.
    EXPECT_EQ(sprites.bytesHeld() - held, size_t{640} * 100 * 4);  // the screen's columns, all its rows
}

// Red and blue columns a pixel wide, red first: any stretch of it blends the two.
void WriteStripes(const std::filesystem::path& sprites, const std::string& id) {
    std::ofstream svg(sprites / (id + ".svg"));
    svg << R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="16" viewBox="0 0 64 16">)"
        << R"(<rect x="0" y="0" width="64" height="16" fill="#0000ff"/>)";
    // Red goes over the blue ground on the even columns, so the picture ends with a blue one at
    // 63.
    for (int x = 0; x < 64; x += 2)
        svg << "<rect x=\"" << x << R"(" y="0" width="1" height="16" fill="#ff0000"/>)";
    // The stream is flushed and closed on leaving the function, so the file is complete before a
    // caller has it rasterised.
    svg << "</svg>";
}

// Whether columns [from, to) of row y are the stripes laid from column `left`, and [to, end) background.
::testing::AssertionResult StripesIn(const Png& png, int y, int left, int from, int to, int end) {
    // Columns before `from` are not looked at; a caller that cares about them checks them itself.
    for (int x = from; x < end; ++x) {
        const Rgba c = png.At(x, y);
        // Counted from `left` even when `from` lies further right: a partial fill cuts the picture
        // and does not move it, so the stripes keep their places.
        const bool red = (x - left) % 2 == 0;
        const Rgba want = x >= to ? Rgba{0, 0, 0, 255} : red ? Rgba{255, 0, 0, 255} : Rgba{0, 0, 255, 255};
        // Blending two neighbouring stripes evenly would put red and blue about 127 off, so a
        // tolerance of 8 lets no such resampling pass.
        if (std::abs(c.r - want.r) > 8 || std::abs(c.g - want.g) > 8 || std::abs(c.b - want.b) > 8)
            return ::testing::AssertionFailure()
                   << "column " << x << " is (" << c.r << ", " << c.g << ", " << c.b << "), not (" << want.r
                   << ", " << want.g << ", " << want.b << ")";
    }
    return ::testing::AssertionSuccess();
}

TEST_F(CanvasRenderTest, BarsFilledPartWayAndPicturesAPixelOffAreCopiedTexelForTexel) {
    WriteStripes(folder_ / "sprites", "ui/stripes");
    SpriteCache& sprites = backend_->sprites();
    struct Bar {
        float x, fill;
        int origin;  // 0: filled from the left, 1: from the right
    };
    // Where the fill's edge lands, its pixels can be one more or fewer than its texels cut down: 0.77 of 64
    // is 49.28 texels, cut to 49, and at 10.3 its edge rounds to pixel 60, 50 pixels in.
    const Bar bars[] = {
        {10.3f, 0.77f, 0}, {20.6f, 0.3f, 0}, {30.45f, 0.55f, 1}, {5.5f, 0.9f, 1}, {40.2f, 0.41f, 0}};
    HeadlessWorld world;
    Object* swaying = nullptr;
    Object* mirrored = nullptr;
    world.BuildScene([&](Scene&) {
        Object* canvas = Object::Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>()->SetReferenceResolution({640, 360});
        float y = 10;
        for (const Bar& b : bars) {
            auto* image = Place("Bar", canvas, b.x, y, 64, 16)->AddComponent<Image>();
            image->SetSprite(sprites.Find("ui/stripes"));
            image->SetType(ImageType::Filled);
            image->SetFillMethod(FillMethod::Horizontal);
            image->SetFillOrigin(b.origin);
            image->SetFillAmount(b.fill);
            y += 30;
        }
        swaying = Place("Swaying", canvas, 300.3f, 200, 64, 16);
        swaying->AddComponent<Image>()->SetSprite(sprites.Find("ui/stripes"));
        // Turned about its left edge, so it lies left of it.
        mirrored = Place("Mirrored", canvas, 400.3f, 250, 64, 16);
        // Mirrored about its zero pivot, the picture spans 336.3 to 400.3.
        mirrored->transform().SetLocalScale({-1, 1, 1});
        mirrored->AddComponent<Image>()->SetSprite(sprites.Find("ui/stripes"));
    });
    const Png png(Render(world));
    ASSERT_TRUE(png.ok());
    float y = 10;
    for (const Bar& b : bars) {
        // Eight rows above the bar's lower edge, the middle of its 16.
        const int left = static_cast<int>(std::round(b.x)), row = static_cast<int>(y) + 8;
        if (b.origin == 0) {
            // For the second bar 20.6 + 0.3 * 64 = 39.8, so stripes are expected in columns 21 to
            // 39 and background from 40 to 84.
            const int end = static_cast<int>(std::round(b.x + b.fill * 64));
            EXPECT_TRUE(StripesIn(png, row, left, left, end, left + 64)) << "bar at " << b.x;
        } else {
            // For the third bar 30.45 + 0.45 * 64 = 59.25, so the fill starts at column 59 and
            // runs to 93, with its stripes still counted from column 30.
            const int start = static_cast<int>(std::round(b.x + (1 - b.fill) * 64));
            EXPECT_TRUE(StripesIn(png, row, left, start, left + 64, left + 64)) << "bar at " << b.x;
            // StripesIn begins at the fill, so the empty part before it needs a check of its own.
            EXPECT_THAT(png.At(start - 1, row), IsColor(0, 0, 0, 8)) << "bar at " << b.x;
        }
        y += 30;
    }
    // A pixel wider, then back, as a swaying picture's edges round apart: its one picture is copied as it is.
    const uint64_t made = sprites.texturesCreated();
    for (float width : {65.0f, 64.0f, 65.0f}) {
        swaying->transform().SetSizeDelta({width, 16});
        mirrored->transform().SetSizeDelta({width, 16});
        // Several frames at each width, so a new picture that arrived only some time after the
        // change would be noticed too.
        for (int frame = 0; frame < 12; ++frame) {
            const Png shown(Render(world, 1));
            ASSERT_TRUE(shown.ok());
            // At a width of 65 the box ends at 365.3, yet the stripes must still end at 364 and
            // leave column 364 empty, as the picture is copied and not stretched.
            EXPECT_TRUE(StripesIn(shown, 208, 300, 300, 364, 365)) << "frame " << frame << " at " << width;
            // The mirrored one stays where it is drawn, whatever it is copied as.
            for (int x = 338; x < 398; ++x)
                EXPECT_THAT(shown.At(x, 258), ::testing::Not(IsColor(0, 0, 0, 8)))
                    << "column " << x << ", frame " << frame << " at " << width;
            // Right of the edge it is turned about. Drawn without the mirroring, the picture would
            // reach from 400 to 464 and colour this column.
            EXPECT_THAT(shown.At(403, 258), IsColor(0, 0, 0, 8)) << "frame " << frame << " at " << width;
        }
    }
    EXPECT_EQ(sprites.texturesCreated(), made);
}

TEST_F(CanvasRenderTest, ATiledImageIsOnePictureCopiedSideBySideFromItsBottomLeft) {
    // The order of the cases matters: the third draws ui/tile_1 at 1.37 and relies on the first
    // having left it in the cache at scale 1.
    struct Case {
        const char* id;
        float x, scale;
        bool resized;  // drawn at a new size of a picture held at another, which stands in meanwhile
    };
    // At a scale that is no whole number of pixels per repeat, each repeat still lands on whole pixels.
    for (const Case c : {Case{"ui/tile_1", 20.4f, 1, false}, Case{"ui/tile_2", 33.7f, 1.37f, false},
                         Case{"ui/tile_1", 33.7f, 1.37f, true}}) {
        // A repeat 10 x 16: red in its first three columns, blue after, green across its top four rows.
        std::ofstream(folder_ / "sprites" / (std::string(c.id) + ".svg"))
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="16" viewBox="0 0 10 16">)"
            << R"(<rect x="0" y="0" width="10" height="16" fill="#0000ff"/>)"
            << R"(<rect x="0" y="0" width="3" height="16" fill="#ff0000"/>)"
            << R"(<rect x="0" y="0" width="10" height="4" fill="#00ff00"/></svg>)";
        SpriteCache& sprites = backend_->sprites();
        HeadlessWorld world;
        world.BuildScene([&](Scene&) {
            Object* canvas = Object::Create("Canvas");
            canvas->AddComponent<Canvas>();
            canvas->AddComponent<CanvasScaler>()->SetReferenceResolution({640, 360});
            Object* scaled = Place("Scaled", canvas, 0, 0, 640, 360);
            // The parent's pivot is the screen's corner, so positions grow with the scale as well
            // as sizes: 33.7 becomes 46.17 at 1.37.
            scaled->transform().SetLocalScale({c.scale, c.scale, 1});
            // 4.7 repeats across, 1.5 up.
            auto* image = Place("Tiles", scaled, c.x, 10, 47, 24)->AddComponent<Image>();
            image->SetSprite(sprites.Find(c.id));
            image->SetType(ImageType::Tiled);
        });
        const uint64_t rasterised = sprites.picturesRasterised();
        const Png png(Render(world));
        ASSERT_TRUE(png.ok());
        // At 1.37 the image runs from round(46.17) = 46 to round(110.56) = 111, and a repeat of
        // 13.7 pixels becomes 14. At scale 1 it runs from 20 to 67 with repeats of 10.
        const int left = static_cast<int>(std::round(c.x * c.scale));
        const int right = static_cast<int>(std::round((c.x + 47) * c.scale));
        const int pitch = static_cast<int>(std::round(10 * c.scale));
        const int row = static_cast<int>(std::round(10 * c.scale)) + 2;  // low in the first row of repeats
        if (c.resized) {
            // Nothing is rasterised for the new size in these frames; the picture held at the old
            // size is drawn in its place.
            EXPECT_EQ(sprites.picturesRasterised(), rasterised);
            EXPECT_THAT(png.At(left, row), IsColor(255, 0, 0, 8));
            EXPECT_THAT(png.At(right - 1, row), ::testing::Not(IsColor(0, 0, 0, 8)));
            continue;
        }
        EXPECT_EQ(sprites.picturesRasterised() - rasterised, 1u) << c.scale;
        EXPECT_THAT(png.At(left, row), IsColor(255, 0, 0, 8)) << c.scale;
        EXPECT_THAT(png.At(left - 1, row), IsColor(0, 0, 0, 8)) << c.scale;
        EXPECT_THAT(png.At(right, row), IsColor(0, 0, 0, 8)) << c.scale;
        // Starts at the second repeat and compares each column with its counterpart in the first,
        // exactly. The last repeat is cut off at `right`, so it is compared only as far as it
        // goes.
        for (int x = left + pitch; x < right; ++x) {
            const Rgba at = png.At(x, row), first = png.At(left + (x - left) % pitch, row);
            EXPECT_THAT(at, IsColor(first.r, first.g, first.b, 0)) << "column " << x << " at " << c.scale;
        }
        if (c.scale == 1) {
            // The repeats stand on the bottom edge: the first shows its green top, the cut one above only
            // its lower rows.
            EXPECT_THAT(png.At(left + 5, 24), IsColor(0, 255, 0, 8));
            // The first repeat fills rows 10 to 25 with green in 22 to 25. The one above is cut to
            // rows 26 to 33, the lower half of the picture, so its last row is still blue and row
            // 34 is background.
            EXPECT_THAT(png.At(left + 5, 33), IsColor(0, 0, 255, 8));
            EXPECT_THAT(png.At(left + 5, 34), IsColor(0, 0, 0, 8));
        }
    }
}

}  // namespace
}  // namespace engine
