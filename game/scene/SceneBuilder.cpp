/*
 * Turns short calls into finished interface objects: a Place says where the rectangle goes, Node
 * makes the object, and the other makers add components to it and return the part a caller wires
 * up. Sprites are looked up through AddImage and translated texts go through Term, and these two
 * fill the lists of requested ids and terms. Larger pieces such as Card are put together from the
 * smaller makers. One process-wide record keeps a sprite set and asset folder for templates built
 * later, so KeepForTemplates has to run before ForTemplate.
 */
#include "game/scene/SceneBuilder.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/localization/LocalizedText.h"
#include "engine/text/Font.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GradientRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/scene/SceneSprites.h"
#include "game/screens/AnimatedPanel.h"

namespace game {

using engine::Vector2;

// The anchor doubles as the pivot, so a zero position tucks the box inside the parent at that
// point: anchor {1, 0} puts the box's bottom right corner on the parent's bottom right corner.
Place Place::At(Vector2 anchor, Vector2 position, Vector2 size) {
    return At(anchor, anchor, position, size);
}

// The position runs from the anchor point to the pivot. As both anchors coincide, size is the
// box's real size and not a difference from the parent.
Place Place::At(Vector2 anchor, Vector2 pivot, Vector2 position, Vector2 size) {
    Place p;
    p.anchorMin = p.anchorMax = anchor;
    p.pivot = pivot;
    p.position = position;
    p.size = size;
    return p;
}

Place Place::Fill(float left, float bottom, float right, float top) {
    return Between({0, 0}, {1, 1}, left, bottom, right, top);
}

// Fill(40, 40, 460, 130) gives size {-500, -170} and position {-210, -45}. A negative margin
// reaches outside its anchor line, which is how a strip of fixed height is made: between {0, 1}
// and {1, 1} with bottom -70 and top 0, the strip is 70 high and its centre lies 35 below the
// parent's top edge.
Place Place::Between(Vector2 anchorMin, Vector2 anchorMax, float left, float bottom, float right, float top) {
    // With the pivot in the middle, the margins become a size change and a shift of half the difference.
    Place p;
    p.anchorMin = anchorMin;
    p.anchorMax = anchorMax;
    p.pivot = {0.5f, 0.5f};
    p.size = {-(left + right), -(bottom + top)};
    p.position = {(left - right) * 0.5f, (bottom - top) * 0.5f};
    return p;
}

// Holds a pointer to the sprite set, not a copy. A font that cannot be loaded does not stop the
// build: bold_ stays null and StyleText then leaves the text's own font in place.
SceneBuilder::SceneBuilder(SceneSprites& sprites, const std::filesystem::path& assets)
    : sprites_(&sprites), assets_(assets) {
    std::string error;
    bold_ = engine::Font::Load((assets / "fonts" / "ZimbrelSans-Bold.ttf").string(), &error);
    if (!bold_) engine::Log::Warning("The bold font is missing, titles use the regular face: " + error);
}

SceneBuilder::~SceneBuilder() = default;

namespace {

// What it takes to make a builder again once the scene's own is gone. The sprite set is only
// pointed to, so it must live as long as templates are built from it; the folder is a copy.
struct TemplateSource {
    SceneSprites* sprites = nullptr;
    std::filesystem::path assets;
};

// Created on the first call, with a null sprite set until KeepForTemplates fills it in.
TemplateSource& KeptForTemplates() {
    static TemplateSource source;
    return source;
}

}  // namespace

// Replaces whatever was kept before, so after a second scene build the templates use that scene's
// sprites and folder.
void SceneBuilder::KeepForTemplates() const {
    KeptForTemplates() = {sprites_, assets_};
}

// Dereferences the kept sprite set, so something must have been kept first. The new builder starts
// with empty lists: what a template asks for is not added to the ids and terms of the scene's
// builder.
SceneBuilder SceneBuilder::ForTemplate() {
    return SceneBuilder(*KeptForTemplates().sprites, KeptForTemplates().assets);
}

// The builder keeps no pointer to the object, so a caller that needs it later has to store the
// result.
engine::Object* SceneBuilder::Node(std::string_view name, engine::Object* parent, const Place& place) {
    engine::Object* object = engine::Object::Create(name, parent);
    engine::RectTransform& rect = object->transform();
    rect.SetAnchorMin(place.anchorMin);
    rect.SetAnchorMax(place.anchorMax);
    rect.SetPivot(place.pivot);
    rect.SetSizeDelta(place.size);
    rect.SetAnchoredPosition(place.position);
    return object;
}

engine::Image* SceneBuilder::AddImage(engine::Object& object, std::string_view spriteId,
                                      engine::Color color) {
    // Noted before the lookup, so an id without a file is listed too, and an id used twice is
    // listed twice.
    spriteIds_.emplace_back(spriteId);
    auto* image = object.AddComponent<engine::Image>();
    const engine::Sprite* sprite = sprites_->Get(spriteId);
    image->SetSprite(sprite);
    // Get returns a sprite even for an unknown id, so there is no null to test. Without a border
    // the image keeps its default type.
    if (sprite->border.any()) image->SetType(engine::ImageType::Sliced);
    image->SetColor(color);
    return image;
}

engine::Image* SceneBuilder::Picture(std::string_view name, engine::Object* parent, const Place& place,
                                     std::string_view spriteId, engine::Color color) {
    engine::Image* image = AddImage(*Node(name, parent, place), spriteId, color);
    image->SetRaycastTarget(false);  // pictures never swallow taps meant for what lies under them
    return image;
}

// No sprite is looked up, so nothing joins the id list. A caller whose rectangle must catch taps,
// such as a dimmer behind a popup, turns the raycast target back on.
engine::Image* SceneBuilder::Tint(std::string_view name, engine::Object* parent, const Place& place,
                                  engine::Color color) {
    auto* image = Node(name, parent, place)->AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

engine::GradientRect* SceneBuilder::Shade(std::string_view name, engine::Object* parent, const Place& place,
                                          const engine::Gradient& gradient, bool radial) {
    auto* shade = Node(name, parent, place)->AddComponent<engine::GradientRect>();
    shade->SetGradient(gradient);
    shade->SetShape(radial ? engine::GradientShape::Radial : engine::GradientShape::Vertical);
    shade->SetRaycastTarget(false);
    return shade;
}

engine::GradientRect* SceneBuilder::Vignette(std::string_view name, engine::Object* parent, float alpha) {
    // Clear over the middle, darkening from seven tenths of the way out to half black at the corners.
    engine::Gradient gradient;
    gradient.SetKeys({{{0, 0, 0, 1}, 0}}, {{0, 0}, {0, 0.7f}, {0.5f, 1}});
    engine::GradientRect* shade = Shade(name, parent, Place::Fill(), gradient, true);
    shade->SetColor({1, 1, 1, alpha});
    return shade;
}

void SceneBuilder::StyleText(engine::Text& text, const TextStyle& style) {
    text.SetFontSize(style.size);
    text.SetColor(style.color);
    text.SetAlignment(style.horizontal, style.vertical);
    text.SetRaycastTarget(false);
    if (style.bold && bold_) text.SetFont(bold_);
    if (style.fitOneLine) {
        // Translations run longer than English; a caption shrinks rather than spill out of its button.
        text.SetEnableWordWrapping(false);
        // A style of size 48 may shrink to 24, and it never grows past 48 however much room there
        // is.
        text.SetAutoSizeRange(style.size * 0.5f, style.size);
        text.SetEnableAutoSizing(true);
    }
    if (style.shadow) {
        // The shadow is a component added to the text's own object on each call, so a text is
        // styled once, when it is made.
        auto* shadow = text.gameObject().AddComponent<engine::Shadow>();
        shadow->SetEffectColor({0.16f, 0.09f, 0.05f, 0.6f});
        shadow->SetEffectDistance({2, -3});
    }
}

engine::Text* SceneBuilder::Label(std::string_view name, engine::Object* parent, const Place& place,
                                  std::string_view text, const TextStyle& style) {
    auto* label = Node(name, parent, place)->AddComponent<engine::Text>();
    StyleText(*label, style);
    label->SetText(text);
    return label;
}

// Starts as an empty Label and leaves the wording to the localiser, which gets the alignment first
// so that it is in place when the term is set. The term is noted as given, even an empty one.
engine::Text* SceneBuilder::Term(std::string_view name, engine::Object* parent, const Place& place,
                                 std::string_view term, const TextStyle& style) {
    engine::Text* label = Label(name, parent, place, "", style);
    terms_.emplace_back(term);
    auto* localiser = label->gameObject().AddComponent<engine::LocalizedText>();
    localiser->SetAlignment(style.horizontal, style.vertical);
    localiser->SetTerm(term);
    return label;
}

// Gives null for a text that has no localiser, such as one made by Label.
engine::LocalizedText* SceneBuilder::LocaliserOf(engine::Text& text) {
    return text.gameObject().GetComponent<engine::LocalizedText>();
}

// The image and the button share one object. An empty onClick adds no listener and an empty term
// adds no caption child, so a caller can put a text of its own on the button, as the shop's offers
// do with their price.
engine::Button* SceneBuilder::Button(std::string_view name, engine::Object* parent, const Place& place,
                                     std::string_view spriteId, std::function<void()> onClick,
                                     std::string_view captionTerm, const TextStyle& captionStyle) {
    engine::Object* object = Node(name, parent, place);
    engine::Image* image = AddImage(*object, spriteId);
    auto* button = object->AddComponent<engine::Button>();
    button->SetTargetGraphic(image);
    if (onClick) button->onClick().AddListener(std::move(onClick));
    if (!captionTerm.empty()) {
        // The caption sits a little above the middle: the sprites carry their shadow at the bottom.
        TextStyle fitted = captionStyle;
        fitted.fitOneLine = true;
        // The bottom margin of 8 makes the caption 8 shorter than the button and lifts its centre
        // by 4.
        Term("Caption", object, Place::Fill(24, 8, 24, 0), captionTerm, fitted);
    }
    return button;
}

// The on sprite is a child covering the same rectangle as the off sprite; being a Picture, it lets
// taps through to the background.
engine::Toggle* SceneBuilder::Switch(std::string_view name, engine::Object* parent, const Place& place,
                                     std::string_view offSprite, std::string_view onSprite) {
    engine::Object* object = Node(name, parent, place);
    engine::Image* background = AddImage(*object, offSprite);
    engine::Image* mark = Picture("On", object, Place::Fill(), onSprite);
    auto* toggle = object->AddComponent<engine::Toggle>();
    toggle->SetTargetGraphic(background);
    toggle->SetGraphic(mark);
    return toggle;
}

// The place must carry a real height in size.y, because the handle is sized from it; a vertical
// stretch holds a difference there instead.
engine::Slider* SceneBuilder::Slider(std::string_view name, engine::Object* parent, const Place& place,
                                     std::string_view trackSprite, std::string_view fillSprite,
                                     std::string_view handleSprite) {
    engine::Object* object = Node(name, parent, place);
    engine::Image* track = AddImage(*object, trackSprite);
    // The fill and the handle move inside the track inset by half a handle, so the handle never leaves
    // the track at either end; the handle is twice the track's height, easy to grab.
    const float handleSize = place.size.y * 2;
    // A track 24 high gets a 48 handle and areas inset by 24 at each side, so a handle centred on
    // the end of its area just touches the end of the track.
    const Place inset = Place::Fill(handleSize * 0.5f, 0, handleSize * 0.5f, 0);
    engine::Object* fillArea = Node("Fill Area", object, inset);
    // With that 48 handle, the left margin of -24 starts the fill at the track's left end, 24 wide
    // as built, which bridges the inset under the handle.
    engine::Image* fill =
        Picture("Fill", fillArea, Place::Between({0, 0}, {0, 1}, -handleSize * 0.5f), fillSprite);
    engine::Object* handleArea = Node("Handle Slide Area", object, inset);
    engine::Image* handle =
        Picture("Handle", handleArea, Place::At({0, 0.5f}, {0.5f, 0.5f}, {0, 0}, {handleSize, handleSize}),
                handleSprite);
    auto* slider = object->AddComponent<engine::Slider>();
    slider->SetTargetGraphic(track);
    slider->SetFillRect(&fill->transform());
    slider->SetHandleRect(&handle->transform());
    slider->SetRange(0, 1);
    return slider;
}

AnimatedPanel* SceneBuilder::Screen(std::string_view name, engine::Object* parent, ScreenID id) {
    engine::Object* object = Node(name, parent, Place::Fill());
    // Added ahead of the panel component, so the object already has its group, opaque and taking
    // input, when Reset runs.
    Group(*object, 1, true);
    auto* panel = object->AddComponent<AnimatedPanel>();
    panel->screenId = id;
    panel->Reset();
    return panel;
}

engine::Object* SceneBuilder::Card(engine::Object& screen, std::string_view headingTerm) {
    Tint("Dim", &screen, Place::Fill(), {0.12f, 0.07f, 0.04f, 0.45f});
    // The pivot is 0.47 high as well, so on a screen 1080 high the 600 high card has its centre
    // 14.4 below the middle: 0.03 of the 480 left over.
    engine::Object* card =
        &Picture("Card", &screen, Place::At({0.5f, 0.47f}, {0, 0}, {820, 600}), "ui/panel")->gameObject();
    engine::Image* ribbon =
        Picture("Ribbon", card, Place::At({0.5f, 1}, {0.5f, 0.5f}, {0, -20}, {560, 120}), "ui/panel_dark");
    TextStyle heading;
    heading.size = 56;
    heading.bold = true;
    heading.shadow = true;
    heading.fitOneLine = true;
    heading.color = kCream;
    Term("Title", &ribbon->gameObject(), Place::Fill(30, 12, 30, 8), headingTerm, heading);
    // The glass spans 216 to 456 above the card's foot, which clears the button of CardButton,
    // spanning 70 to 194.
    Picture("Glass", card, Place::At({0.5f, 0.6f}, {0, 0}, {480, 240}), "ui/logo");
    return card;
}

engine::Button* SceneBuilder::CardButton(engine::Object& card, std::string_view name,
                                         std::function<void()> onClick, std::string_view captionTerm) {
    TextStyle caption;
    caption.size = 48;
    caption.bold = true;
    caption.shadow = true;
    caption.color = kWhite;
    return Button(name, &card, Place::At({0.5f, 0}, {0, 70}, {520, 124}), "ui/button_primary",
                  std::move(onClick), captionTerm, caption);
}

TextStyle SceneBuilder::CaptionStyle(float size) {
    TextStyle style;
    style.size = size;
    style.bold = true;
    style.shadow = true;
    style.fitOneLine = true;
    style.color = kWhite;
    return style;
}

// Reuses a group already on the object, so it can be called again to change the values. Both input
// flags get the same value; a caller that needs them to differ sets one afterwards, as the shop's
// reward overlay does.
engine::CanvasGroup* SceneBuilder::Group(engine::Object& object, float alpha, bool blocksInput) {
    auto* group = object.GetComponent<engine::CanvasGroup>();
    if (!group) group = object.AddComponent<engine::CanvasGroup>();
    group->SetAlpha(alpha);
    group->SetInteractable(blocksInput);
    group->SetBlocksRaycasts(blocksInput);
    return group;
}

}  // namespace game
