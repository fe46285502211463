#pragma once
// The small builder API of the authored scene: objects with their rectangle, anchors and pivot, images
// by sprite id, texts (plain or through a localisation term), buttons, toggles and sliders, all made in
// the current world's active scene. It remembers every sprite id and term it was asked for, so a test can
// hold the whole scene against the sprite set and the localisation tables. One builder per scene build.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/text/TextLayout.h"
#include "game/foundation/types/ScreenID.h"

namespace engine {
class Button;
class Gradient;
class GradientRect;
class CanvasGroup;
class Font;
class Image;
class LocalizedText;
class Object;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace game {

class AnimatedPanel;
class SceneSprites;

// Where a rectangle sits in its parent: one anchor point (min = max) and a pivot, or a stretch.
struct Place {
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 pivot{0.5f, 0.5f};
    engine::Vector2 position;        // anchored position
    engine::Vector2 size{100, 100};  // size delta (the extra size beyond the anchors for a stretch)

    // A fixed-size box at one anchor point of the parent; the pivot defaults to the anchor.
    static Place At(engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size);
    static Place At(engine::Vector2 anchor, engine::Vector2 pivot, engine::Vector2 position,
                    engine::Vector2 size);
    // Fills the parent, inset by the given margins (left, bottom, right, top).
    static Place Fill(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // Stretches between two anchor points of the parent with the given margins.
    static Place Between(engine::Vector2 anchorMin, engine::Vector2 anchorMax, float left = 0,
                         float bottom = 0, float right = 0, float top = 0);
};

// The look of a text.
struct TextStyle {
    float size = 40;
    engine::Color color{0.23f, 0.14f, 0.086f, 1};  // ink
    engine::HorizontalAlignment horizontal = engine::HorizontalAlignment::Center;
    engine::VerticalAlignment vertical = engine::VerticalAlignment::Middle;
    bool bold = false;
    bool shadow = false;      // a soft dark drop shadow, for texts over pictures
    bool fitOneLine = false;  // one line, shrunk (down to half the size) until it fits: titles, captions
};

class SceneBuilder {
public:
    // The warm palette the screens share.
    static constexpr engine::Color kInk{0.23f, 0.14f, 0.086f, 1};
    static constexpr engine::Color kCream{0.984f, 0.937f, 0.839f, 1};
    static constexpr engine::Color kGold{0.949f, 0.824f, 0.478f, 1};
    static constexpr engine::Color kWhite{1, 1, 1, 1};

    // Builds with sprites (which must outlive the scene) and reads the bold font from <assets>/fonts.
    SceneBuilder(SceneSprites& sprites, const std::filesystem::path& assets);
    ~SceneBuilder();

    // An object with its rectangle placed; parent may be null for a root.
    engine::Object* Node(std::string_view name, engine::Object* parent, const Place& place);
    // An image of the sprite on a new object; sliced when the sprite has a nine-slice border.
    engine::Image* Picture(std::string_view name, engine::Object* parent, const Place& place,
                           std::string_view spriteId, engine::Color color = kWhite);
    // A plain tint rectangle (an image without a sprite: flat colour, no texture), e.g. a dimmer behind a
    // popup.
    engine::Image* Tint(std::string_view name, engine::Object* parent, const Place& place,
                        engine::Color color);
    // A rectangle shaded by a gradient, bottom to top or centre to corners (drawn as vertex colours).
    engine::GradientRect* Shade(std::string_view name, engine::Object* parent, const Place& place,
                                const engine::Gradient& gradient, bool radial);
    // The darkened edges over a screen, as strong as `alpha` at the corners.
    engine::GradientRect* Vignette(std::string_view name, engine::Object* parent, float alpha);
    // Adds the sprite's image to an existing object.
    engine::Image* AddImage(engine::Object& object, std::string_view spriteId, engine::Color color = kWhite);

    // A text object showing literal text (numbers and names that are not translated).
    engine::Text* Label(std::string_view name, engine::Object* parent, const Place& place,
                        std::string_view text, const TextStyle& style);
    // A text object whose content comes from a localisation term (kept up to date on language changes).
    engine::Text* Term(std::string_view name, engine::Object* parent, const Place& place,
                       std::string_view term, const TextStyle& style);
    // The term's localiser of a text made by Term.
    static engine::LocalizedText* LocaliserOf(engine::Text& text);

    // A button drawn with the sprite, optionally with a localised caption.
    engine::Button* Button(std::string_view name, engine::Object* parent, const Place& place,
                           std::string_view spriteId, std::function<void()> onClick,
                           std::string_view captionTerm = {}, const TextStyle& captionStyle = {});
    // A switch drawn off / on with the two sprites; the on sprite is the toggle's mark.
    engine::Toggle* Switch(std::string_view name, engine::Object* parent, const Place& place,
                           std::string_view offSprite, std::string_view onSprite);
    // A horizontal slider with a track, a fill and a handle; range 0..1.
    engine::Slider* Slider(std::string_view name, engine::Object* parent, const Place& place,
                           std::string_view trackSprite, std::string_view fillSprite,
                           std::string_view handleSprite);

    // A full-screen panel of the screen manager: its own object filling parent, with a canvas group.
    AnimatedPanel* Screen(std::string_view name, engine::Object* parent, ScreenID id);
    // The between-days card on a screen: the city dimmed behind a cream card whose ribbon shows the
    // heading term, with a picture of a glass. Returns the card.
    engine::Object* Card(engine::Object& screen, std::string_view headingTerm);
    // The card's main button at its foot, with a localised caption.
    engine::Button* CardButton(engine::Object& card, std::string_view name, std::function<void()> onClick,
                               std::string_view captionTerm);

    // A canvas group on the object, with the given alpha and input flags.
    static engine::CanvasGroup* Group(engine::Object& object, float alpha, bool blocksInput);
    // The look of a caption over a button or a ribbon: bold white with a shadow, on one line.
    static TextStyle CaptionStyle(float size);

    // Keeps this builder's sprites and assets for the templates the pool builds later, after the scene's
    // builder is gone; ForTemplate makes a builder over what was kept last.
    void KeepForTemplates() const;
    static SceneBuilder ForTemplate();

    // Every sprite id and term asked for so far, in the order asked.
    const std::vector<std::string>& spriteIds() const { return spriteIds_; }
    // The asset folder the scene is built from, and its bold font (null when it could not be read).
    const std::filesystem::path& assets() const { return assets_; }
    // The sprite set the scene draws from.
    SceneSprites& sprites() const { return *sprites_; }
    const std::shared_ptr<engine::Font>& boldFont() const { return bold_; }
    const std::vector<std::string>& terms() const { return terms_; }

private:
    void StyleText(engine::Text& text, const TextStyle& style);

    SceneSprites* sprites_;
    std::filesystem::path assets_;
    std::shared_ptr<engine::Font> bold_;
    std::vector<std::string> spriteIds_;
    std::vector<std::string> terms_;
};

}  // namespace game
