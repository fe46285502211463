/*
 * Assembles the comic overlay, the recipe book and the buttons leading to them, storing the
 * created parts in fields of the panels that drive them. Build is the main entry: it makes the
 * book before the screen buttons, because their taps capture its panel, and it takes an existing
 * comic panel from ComicPanel::Instance. Taps pass through Tapped to a panel method, except on the
 * comic backdrop, which calls its panel directly. The speech bubble and the ingredient row are
 * built through entry points of their own.
 */
#include "game/scene/StoryPanelsBuilder.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/localization/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/customers/SpeechBubble.h"
#include "game/panels/ComicPanel.h"
#include "game/panels/RecipePanel.h"
#include "game/scene/GameAction.h"
#include "game/scene/SceneBuilder.h"
#include "game/screens/AspectRatioEdgeFitter.h"
#include "game/screens/LoadingAnimation.h"
#include "game/screens/ScreenResolutionWatcher.h"

namespace game {

namespace {

using Breakpoint = AspectRatioEdgeFitter::AspectBreakpoint;

// The width matches the space BuildBook leaves for rows: a 620 page less 30 on either side is 560.
// Change it together with those insets and the columns in BuildRow.
constexpr float kRowWidth = 560;
constexpr float kRowHeight = 72;

TextStyle Ink(float size, bool bold = false) {
    TextStyle style;
    style.size = size;
    style.bold = bold;
    return style;
}

TextStyle WhiteCaption(float size) {
    TextStyle style = Ink(size, true);
    style.color = SceneBuilder::kWhite;
    style.shadow = true;
    return style;
}

// A fitter on the object: the edge's inset follows the screen's shape.
void FitEdge(engine::Object& object, AspectRatioEdgeFitter::EdgeAxis axis,
             std::vector<Breakpoint> breakpoints) {
    // Set up while inactive, so its first application already uses its own edge and breakpoints.
    const bool active = object.activeSelf();
    // An object that arrives inactive also leaves inactive, because its earlier state is restored
    // at the end rather than forced on.
    object.SetActive(false);
    auto* fitter = object.AddComponent<AspectRatioEdgeFitter>();
    fitter->_axis = axis;
    fitter->_breakpoints = std::move(breakpoints);
    object.SetActive(active);
}

// Any tap on a button of the story sounds like every other button.
template <class F>
std::function<void()> Tapped(F action) {
    // The action is copied into the returned function, so whatever it points to must live as long
    // as the button. The sound comes first, before the action can change the screen.
    return OnGame([action](GameManager& g) {
        g.ButtonTapSFX();
        action();
    });
}

// ------------------------------------------------------------------------------------------- the comic

// The slow-drifting tiled backdrop, which also takes the taps that turn the frames.
void BuildComicBackdrop(engine::Object& root, ComicPanel& comic) {
    engine::Object* backdrop = engine::Object::Create("Backdrop", &root);
    // Anchors at opposite corners with a zero size delta make the backdrop cover its parent at any
    // resolution.
    backdrop->transform().SetAnchorMin({0, 0});
    backdrop->transform().SetAnchorMax({1, 1});
    backdrop->transform().SetSizeDelta({0, 0});
    auto* tiles = backdrop->AddComponent<engine::RawImage>();
    tiles->SetTexture("ui/loading_tile");
    tiles->SetColor({0.32f, 0.2f, 0.13f, 1});
    // The texture repeats 16 times across and 9 times down, so its cells are square on a 16:9
    // screen and stretched on other shapes.
    tiles->SetUvRect({0, 0, 16, 9});
    tiles->SetRaycastTarget(true);
    auto* drift = backdrop->AddComponent<LoadingAnimation>();
    drift->uvRadius = 1;
    drift->duration = 20;
    auto* tap = backdrop->AddComponent<engine::Button>();
    tap->SetTargetGraphic(tiles);
    // This listener bypasses Tapped, so turning a frame adds no button sound here.
    tap->onClick().AddListener([&comic] { comic.TapOnComicPage(); }, &comic);
}

// Fills in a comic panel that already exists. The backdrop is created before the content so that
// the picture and narration draw over it.
void BuildComic(SceneBuilder& builder, engine::Object& popups, ComicPanel& comic) {
    engine::Object* root = builder.Node("Comic", &popups, Place::Fill());
    root->SetSiblingIndex(0);  // under the other popups: the language is chosen before the story plays
    comic.canvasGroup = SceneBuilder::Group(*root, 0, false);
    BuildComicBackdrop(*root, comic);
    // The frame and its line share what is left of the screen; a wide screen is short, so the margins
    // shrink there and the frame keeps its shape inside.
    engine::Object* content = builder.Node("Content", root, Place::Fill(60, 0, 60, 40));
    // The last number of each entry is the bottom inset: 120 at 4:3, 40 at 16:9 and 24 at 21:9. It
    // replaces the zero bottom inset given to the content above.
    FitEdge(*content, AspectRatioEdgeFitter::EdgeAxis::Bottom, {{4, 3, 120}, {16, 9, 40}, {21, 9, 24}});
    // The 170 kept free at the bottom holds the narration: its offset of 40 plus its height of
    // 130. Changing either number means changing this one.
    engine::Object* frame = builder.Node("Frame", content, Place::Fill(0, 170, 0, 0));
    comic.frameCanvasGroup = SceneBuilder::Group(*frame, 0, false);
    comic.currentFrameImage = builder.Picture("Picture", frame, Place::Fill(), "ui/comic_frame_1");
    comic.currentFrameImage->SetPreserveAspect(true);
    // The picture lies over the backdrop's button, so it must let taps through or the frames could
    // not be turned by tapping on them.
    comic.currentFrameImage->SetRaycastTarget(false);
    TextStyle narration = WhiteCaption(46);
    narration.bold = false;
    comic.frameText = builder.Term("Narration", content, Place::Between({0, 0}, {1, 0}, 120, 40, 120, 0),
                                   "Comic/Frame1", narration);
    // The anchors stretch across the parent, so the width is relative: -240 means the parent's
    // width less 120 on either side. The height is an absolute 130.
    comic.frameText->transform().SetSizeDelta({-240, 130});
    comic.frameText->transform().SetPivot({0.5f, 0});
    comic.frameTextLocalize = SceneBuilder::LocaliserOf(*comic.frameText);
    TextStyle hint = WhiteCaption(30);
    hint.horizontal = engine::HorizontalAlignment::Right;
    builder.Term("Continue", content, Place::At({1, 0}, {1, 0}, {0, 0}, {360, 44}), "Comic/Continue", hint);
    // Emptied first, so building again on the same panel does not list the frames twice. The
    // numbering starts at 1 while the vector starts at 0, so entry 0 holds frame 1 and entry 9
    // holds frame 10.
    comic.comicFrames.clear();
    for (int n = 1; n <= StoryPanelsBuilder::kComicFrames; ++n) {
        comic.comicFrames.push_back(
            {"ui/comic_frame_" + std::to_string(n), "Comic/Frame" + std::to_string(n)});
    }
}

// ---------------------------------------------------------------------------------------- the book

void BuildRow(engine::Object& root) {
    // The columns fill the 560 exactly: the icon takes 0 to 72, the name 88 to 388, and the label,
    // 170 wide from the right edge, 390 to 560. That leaves 2 units between name and label, so
    // widening either makes them overlap.
    root.transform().SetSizeDelta({kRowWidth, kRowHeight});
    auto place = [](engine::Object& o, engine::Vector2 anchor, engine::Vector2 position,
                    engine::Vector2 size) {
        // Using one point as both anchor and pivot measures the position from the matching edge:
        // {1, 0.5} with offset 0 puts the right side of the object on the right side of its
        // parent.
        o.transform().SetAnchorMin(anchor);
        o.transform().SetAnchorMax(anchor);
        o.transform().SetPivot(anchor);
        o.transform().SetAnchoredPosition(position);
        o.transform().SetSizeDelta(size);
    };
    auto text = [](engine::Object& o, float size, engine::HorizontalAlignment h) {
        auto* t = o.AddComponent<engine::Text>();
        t->SetFontSize(size);
        t->SetColor(SceneBuilder::kInk);
        t->SetAlignment(h, engine::VerticalAlignment::Middle);
        t->SetRaycastTarget(false);
        return t;
    };
    engine::Object* icon = engine::Object::Create("Icon", &root);
    place(*icon, {0, 0.5f}, {0, 0}, {kRowHeight, kRowHeight});
    // The icon and the texts are left without content here; the template fixes just their layout
    // and look.
    icon->AddComponent<engine::Image>()->SetPreserveAspect(true);
    engine::Object* name = engine::Object::Create("Name", &root);
    place(*name, {0, 0.5f}, {kRowHeight + 16, 0}, {300, kRowHeight});
    text(*name, 32, engine::HorizontalAlignment::Left);
    engine::Object* label = engine::Object::Create("Label", &root);
    place(*label, {1, 0.5f}, {0, 0}, {170, 56});
    engine::Object* labelText = engine::Object::Create("Text", label);
    place(*labelText, {0.5f, 0.5f}, {0, 0}, {170, 56});
    text(*labelText, 30, engine::HorizontalAlignment::Right)->SetColor({0.55f, 0.36f, 0.22f, 1});
}

// The button is centred 70 outside the cover's edge and is 120 wide, so it reaches 130 beyond it.
// Both buttons and the 1400 cover together span 1660, the width of the narrowest canvas, which
// leaves nothing to spare for a larger cover or offset.
engine::Button* PageButton(SceneBuilder& builder, engine::Object& book, const char* name, float x, bool next,
                           RecipePanel& panel) {
    engine::Button* button = builder.Button(
        name, &book, Place::At({next ? 1.0f : 0.0f, 0.5f}, {0.5f, 0.5f}, {x, 0}, {120, 120}),
        "ui/button_next", Tapped([&panel, next] { next ? panel.NextRecipe() : panel.PreviousRecipe(); }));
    // The pivot is in the middle, so the negative scale mirrors the arrow without moving the
    // button.
    if (!next) button->transform().SetLocalScale({-1, 1, 1});  // the same arrow, pointing back
    return button;
}

// Creates the book hidden, adds its panel and hands it the parts it changes later. The recipe
// terms given to the texts are starting values, and the panel receives their localisers so that it
// can switch them.
RecipePanel* BuildBook(SceneBuilder& builder, engine::Object& popups) {
    engine::Object* root = builder.Node("RecipeBook", &popups, Place::Fill());
    root->SetSiblingIndex(0);
    SceneBuilder::Group(*root, 0, false);
    auto* panel = root->AddComponent<RecipePanel>();
    // Covers the screen and takes raycasts, so taps beside the open book do not reach the buttons
    // beneath.
    builder.Tint("Dim", root, Place::Fill(), {0.1f, 0.06f, 0.03f, 0.6f})->SetRaycastTarget(true);
    // 1400 x 840 fits the shortest canvas (21:9, about 930 units high) and the narrowest (4:3, about
    // 1660 wide) with room for the page buttons.
    engine::Object* book =
        &builder.Picture("Cover", root, Place::At({0.5f, 0.5f}, {0, 0}, {1400, 840}), "ui/recipe_book_cover")
             ->gameObject();
    // The left page has its pivot on its right side and the right page on its left, both at the
    // cover's middle, so they meet at the spine. Together they are 1240 wide, leaving 80 of cover
    // on either side.
    engine::Object* left =
        &builder
             .Picture("LeftPage", book, Place::At({0.5f, 0.5f}, {1, 0.5f}, {0, 0}, {620, 780}),
                      "ui/recipe_book_page")
             ->gameObject();
    engine::Object* right =
        &builder
             .Picture("RightPage", book, Place::At({0.5f, 0.5f}, {0, 0.5f}, {0, 0}, {620, 780}),
                      "ui/recipe_book_page")
             ->gameObject();
    builder.Picture("Bookmark", book, Place::At({0.5f, 1}, {0.5f, 1}, {250, 30}, {64, 128}),
                    "ui/recipe_book_bookmark");
    TextStyle title = Ink(54, true);
    title.fitOneLine = true;
    panel->nameText = SceneBuilder::LocaliserOf(
        *builder.Term("Name", left, Place::At({0.5f, 1}, {0, -75}, {520, 80}), "Recipes/BlackTea", title));
    panel->recipeImage =
        builder.Picture("Picture", left, Place::At({0.5f, 1}, {0.5f, 1}, {0, -160}, {400, 290}), "ui/empty");
    panel->recipeImage->SetPreserveAspect(true);
    TextStyle description = Ink(32);
    panel->descriptionText = SceneBuilder::LocaliserOf(
        *builder.Term("Description", left, Place::At({0.5f, 0}, {0.5f, 0}, {0, 50}, {520, 280}),
                      "Recipes/BlackTeaDescription", description));
    panel->emptyState = builder.Node("Empty", left, Place::Fill(50, 50, 50, 50));
    builder.Term("EmptyText", panel->emptyState, Place::Fill(), "RecipeBook/Empty", Ink(40));
    panel->emptyState->SetActive(false);
    builder.Term("IngredientsTitle", right, Place::At({0.5f, 1}, {0, -80}, {520, 70}),
                 "RecipeBook/Ingredients", title);
    // The area is 780 - 40 - 150 = 590 high. Seven rows of 72 with six gaps of 6 take 540 and fit;
    // an eighth would need 618.
    engine::Object* rows = builder.Node("Rows", right, Place::Fill(30, 40, 30, 150));
    auto* layout = rows->AddComponent<engine::VerticalLayoutGroup>();
    layout->SetSpacing(6);
    layout->SetChildAlignment(engine::TextAnchor::UpperCenter);
    // The layout only positions the rows: they keep the size set in BuildRow, and with expansion
    // off any spare height stays below them instead of widening the gaps.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    panel->ingredientUIParent = rows;
    panel->ingredientUIPrefab = &StoryPanelsBuilder::IngredientRowPrefab();
    PageButton(builder, *book, "PreviousButton", -70, false, *panel);
    PageButton(builder, *book, "NextButton", 70, true, *panel);
    builder.Button("CloseButton", book, Place::At({1, 1}, {-20, -20}, {100, 100}), "ui/button_close",
                   Tapped([panel] { panel->Close(); }));
    return panel;
}

// The lambda's reference is bound to the panel itself, not to this function's parameter, so it
// stays valid after the return for as long as the panel lives.
engine::Button* BookButton(SceneBuilder& builder, engine::Object& screen, RecipePanel& panel) {
    // Under the pause button, on the right edge.
    return builder.Button("RecipeBookButton", &screen, Place::At({1, 1}, {1, 1}, {-30, -170}, {116, 116}),
                          "ui/button_book", Tapped([&panel] { panel.Open(); }));
}

}  // namespace

// A null screen skips the pieces that belong to it, and a null comic panel skips the comic and its
// rewatch button while the book is still built. Callers must expect null members in the result.
StoryPanelsBuilder::Objects StoryPanelsBuilder::Build(SceneBuilder& builder, const Screens& screens) {
    Objects out;
    if (screens.canvas != nullptr) screens.canvas->AddComponent<ScreenResolutionWatcher>();
    out.comic = ComicPanel::Instance();
    if (screens.popups != nullptr) {
        // Both overlays move themselves to sibling index 0, so the later one ends up lowest:
        // building the book first puts the comic beneath it.
        out.recipes = BuildBook(builder, *screens.popups);
        if (out.comic != nullptr) BuildComic(builder, *screens.popups, *out.comic);
    }
    // A missing screen adds no entry, so the position in bookButtons does not tell which screen a
    // button is on.
    for (engine::Object* screen : {screens.customer, screens.preparation}) {
        if (screen != nullptr && out.recipes != nullptr)
            out.bookButtons.push_back(BookButton(builder, *screen, *out.recipes));
    }
    if (screens.newDay != nullptr && out.comic != nullptr) {
        // A local copy of the pointer is captured, because out is gone by the time the button is
        // tapped.
        ComicPanel* comic = out.comic;
        out.rewatchButton = builder.Button(
            "ComicRewatchButton", screens.newDay, Place::At({1, 0}, {1, 0}, {-100, 70}, {116, 116}),
            "ui/button_play", Tapped([comic] { comic->OnRewatchButtonClicked(); }));
        TextStyle caption = WhiteCaption(30);
        caption.fitOneLine = true;
        // The caption hangs below the button: 70 up from the screen's bottom, less a gap of 6 and
        // a height of 44, leaves 20 units under it.
        builder.Term("Caption", &out.rewatchButton->gameObject(),
                     Place::At({0.5f, 0}, {0.5f, 1}, {0, -6}, {240, 44}), "Comic/Rewatch", caption);
        comic->rewatchButton = out.rewatchButton;
    }
    return out;
}

// The pivot lies near the tail's tip, about 78 units in and 5 up, so scaling the bubble makes it
// grow out of the tail.
SpeechBubble* StoryPanelsBuilder::BuildSpeechBubble(SceneBuilder& builder, engine::Object& body) {
    // Over the head, its tail (at a seventh of the picture's width) pointing down at the face.
    engine::Object* root =
        builder.Node("SpeechBubble", &body, Place::At({0.5f, 1}, {0.14f, 0.02f}, {10, -40}, {560, 262}));
    builder.AddImage(*root, "scene/speech_bubble")->SetRaycastTarget(false);
    auto* bubble = root->AddComponent<SpeechBubble>();
    bubble->canvasGroup = SceneBuilder::Group(*root, 0, false);
    TextStyle line = Ink(34);
    // The deeper bottom inset of 62 keeps the text above the tail, leaving 492 x 184 for it. The
    // line has no fixed term, so it starts as an empty label and gets its localiser separately.
    bubble->bubbleText = builder.Label("Line", root, Place::Fill(34, 62, 34, 16), "", line);
    bubble->bubbleTextLocalize = bubble->bubbleText->gameObject().AddComponent<engine::LocalizedText>();
    bubble->bubbleTextLocalize->SetAlignment(line.horizontal, line.vertical);
    // With zero width and height the bubble takes no visible space, whatever its group's alpha,
    // until it is scaled up.
    root->transform().SetLocalScale({0, 0, 1});
    return bubble;
}

const engine::Prefab& StoryPanelsBuilder::IngredientRowPrefab() {
    // Created on the first call and shared afterwards, so the address stored in the recipe panel
    // stays valid.
    static const engine::Prefab prefab{"IngredientRow", [](engine::Object& root) { BuildRow(root); }};
    return prefab;
}

}  // namespace game
