#pragma once

#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

class CanvasScaler;
class Graphic;

// One graphic to draw, with what the walk down to it worked out: its rect and world matrix, the alpha of
// the canvas groups above it, and the screen rectangle the masks above it leave visible.
struct DrawItem {
    Graphic* graphic = nullptr;
    RectFrame frame;
    float groupAlpha = 1;
    bool clipped = false;
    Rect clip;
};

// A screen-space overlay canvas: the root of a tree of UI objects drawn over everything, in tree order
// (parents before children, siblings in order). A root canvas is fitted to the screen every update: one
// canvas unit is `scaleFactor` pixels and the canvas rect covers the whole screen, so world space is screen
// pixels. Keeps the registry of its graphics in the order they registered (a graphic registers when it is
// enabled and leaves when disabled). Canvases with a higher sorting order are drawn and hit above others.
class Canvas : public Component {
public:
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    float scaleFactor() const { return scaleFactor_; }
    // Used when no CanvasScaler decides it.
    void SetScaleFactor(float factor) { scaleFactor_ = factor > 0 ? factor : 1; }
    // True when no canvas sits above this one.
    bool isRootCanvas() const;

    // The graphics registered with this canvas, in registration order.
    std::span<Graphic* const> graphics() const { return graphics_; }
    // The active, enabled graphics of this canvas's tree in drawing order (back to front).
    void CollectDrawOrder(std::vector<Graphic*>& out) const;
    // The same with each graphic's frame, group alpha and clip, in one walk (what a renderer needs);
    // appends to `out`.
    void CollectDrawList(std::vector<DrawItem>& out) const;

    // The enabled canvases, in the order they were enabled.
    static std::span<Canvas* const> all();
    // Fits root canvases to the screen and applies pending layout rebuilds; cheap when nothing changed.
    // The event system runs it before hit tests and the renderer before drawing.
    static void UpdateCanvases();
    // The same, named for callers that need the layout settled at once (after adding or reordering children).
    static void ForceUpdateCanvases() { UpdateCanvases(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Graphic;
    friend class CanvasScaler;
    void Register(Graphic& g);
    void Unregister(Graphic& g);
    void FitToScreen();

    int sortingOrder_ = 0;
    float scaleFactor_ = 1;
    CanvasScaler* scaler_ = nullptr;
    std::vector<Graphic*> graphics_;
};

}  // namespace engine
