/*
 * Keeps the list of enabled canvases, fits the root ones to the screen and walks object trees to
 * list their graphics back to front. UpdateCanvases fits the canvases before it rebuilds pending
 * layouts, so the layouts work from the final canvas size. Canvases and graphics point at each
 * other: enabling a canvas joins the two sides and disabling it cuts both.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/input/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {
std::vector<Canvas*>& Canvases() {
    static std::vector<Canvas*> list;
    return list;
}

void Collect(const Object& o, std::vector<Graphic*>& out) {
    if (!o.activeInHierarchy()) return;
    if (auto* g = static_cast<Graphic*>(o.transform().ui().graphic)) out.push_back(g);
    for (int i = 0; i < o.childCount(); ++i) Collect(*o.GetChild(i), out);
}

// Alpha and clip travel down by value, so what one child's subtree changes does not reach its
// siblings.
void CollectItems(const Object& o, const RectFrame& frame, float alpha, bool clipped, Rect clip,
                  std::vector<DrawItem>& out) {
    const RectTransform::UiComponents& ui = o.transform().ui();
    if (ui.canvasGroup) {
        auto* group = static_cast<const CanvasGroup*>(ui.canvasGroup);
        // Under an inherited alpha of 0.5, a group of 0.5 gives 0.25, or 0.5 if it ignores its
        // parents.
        alpha = group->ignoreParentGroups() ? group->alpha() : alpha * group->alpha();
    }
    // Added before the mask below narrows the clip, so a mask's own graphic is cut only by the
    // masks above it.
    if (ui.graphic) out.push_back({static_cast<Graphic*>(ui.graphic), frame, alpha, clipped, clip});
    if (ui.mask) {
        // Masks are axis-aligned on the screen: the visible area shrinks to the box around the mask's
        // corners (all four, so a turned mask still covers what it shows).
        const Rect r = RectTransformUtility::BoundingBox(frame);
        if (!clipped) {
            clip = r;
        } else {
            const float x0 = std::max(clip.x, r.x), y0 = std::max(clip.y, r.y);
            // A clip spanning x 0 to 100 and a mask spanning 60 to 150 leave x 60 and width 40.
            // Where they do not meet, the width or height becomes 0 instead of negative, and the
            // item stays marked as clipped.
            clip = {x0, y0, std::max(0.0f, std::min(clip.xMax(), r.xMax()) - x0),
                    std::max(0.0f, std::min(clip.yMax(), r.yMax()) - y0)};
        }
        clipped = true;
    }
    for (int i = 0; i < o.childCount(); ++i) {
        const Object* child = o.GetChild(i);
        if (!child->activeSelf()) continue;
        CollectItems(*child, RectTransformUtility::ChildFrame(child->transform(), frame), alpha, clipped,
                     clip, out);
    }
}
}  // namespace

bool Canvas::isRootCanvas() const {
    const Object* p = gameObject().parent();
    // The search starts at the parent, as from its own object the canvas would find itself.
    return !p || !p->GetComponentInParent<Canvas>(true);
}

void Canvas::CollectDrawOrder(std::vector<Graphic*>& out) const {
    Collect(gameObject(), out);
}

void Canvas::CollectDrawList(std::vector<DrawItem>& out) const {
    const Object& root = gameObject();
    if (!root.activeInHierarchy()) return;
    float alpha = 1;
    // The walk starts at the canvas, so groups above it are folded in here. Starting from the
    // parent keeps a group on the canvas object itself from counting twice.
    if (const Object* p = root.parent()) alpha = CanvasGroup::GroupAlpha(*p);
    CollectItems(root, RectTransformUtility::FrameOf(root.transform()), alpha, false, Rect(), out);
}

std::span<Canvas* const> Canvas::all() {
    return Canvases();
}

void Canvas::OnEnable() {
    Canvases().push_back(this);
    // Picks up a scaler that was enabled before this canvas; one enabled later attaches itself.
    if (auto* scaler = gameObject().GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        scaler_ = scaler;
    // Graphics enabled before this canvas (or while it was off) join now, in tree order.
    std::vector<Graphic*> existing;
    gameObject().GetComponentsInChildren<Graphic>(false, existing);
    for (Graphic* g : existing) {
        // A graphic whose nearest canvas is a nested one stays with that canvas.
        if (!g->isActiveAndEnabled() || g->gameObject().GetComponentInParent<Canvas>() != this) continue;
        // Leaves the old canvas first, so that no graphic stands in two lists.
        if (g->canvas_) g->canvas_->Unregister(*g);
        g->canvas_ = this;
        Register(*g);
    }
    FitToScreen();
}

void Canvas::OnDisable() {
    std::erase(Canvases(), this);
    // The graphics stay; they must not keep pointing at a canvas that may be destroyed next.
    for (Graphic* g : graphics_) g->canvas_ = nullptr;
    graphics_.clear();
}

void Canvas::Register(Graphic& g) {
    if (std::find(graphics_.begin(), graphics_.end(), &g) == graphics_.end()) graphics_.push_back(&g);
}

void Canvas::Unregister(Graphic& g) {
    std::erase(graphics_, &g);
}

void Canvas::FitToScreen() {
    if (!isRootCanvas()) return;
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    if (scaler_) scaleFactor_ = scaler_->ScaleFor(w, h);
    const float s = scaleFactor_ > 0 ? scaleFactor_ : 1;
    RectTransform& t = transform();
    // A canvas may hang under a plain object (a manager): undo that object's placement, so the canvas still
    // covers the screen exactly.
    Vector2 centre{w * 0.5f, h * 0.5f};
    Vector2 scale{s, s};
    if (const RectTransform* p = t.parent()) {
        const Matrix3x2 parentWorld = RectTransformUtility::FrameOf(*p).world;
        centre = parentWorld.Inverse().MultiplyPoint(centre);
        // A zero here cannot be divided out, so the plain scale stays.
        if (parentWorld.a != 0 && parentWorld.d != 0) scale = {s / parentWorld.a, s / parentWorld.d};
    }
    // Only touch what differs, so an unchanged screen sends no size notifications.
    if (t.anchorMin() != Vector2::zero()) t.SetAnchorMin(Vector2::zero());
    if (t.anchorMax() != Vector2::zero()) t.SetAnchorMax(Vector2::zero());
    if (t.pivot() != Vector2(0.5f, 0.5f)) t.SetPivot({0.5f, 0.5f});
    // The size is in canvas units: a screen 1920 wide at scale 1.5 gives 1280, which the local
    // scale stretches back to 1920 pixels.
    if (t.sizeDelta() != Vector2(w / s, h / s)) t.SetSizeDelta({w / s, h / s});
    const Vector3 local = t.localPosition();
    if (local.x != centre.x || local.y != centre.y) t.SetLocalPosition({centre.x, centre.y, local.z});
    if (t.localScale() != Vector3(scale.x, scale.y, 1)) t.SetLocalScale({scale.x, scale.y, 1});
    if (t.localRotationZ() != 0) t.SetLocalRotationZ(0);
}

void Canvas::UpdateCanvases() {
    for (Canvas* c : Canvases()) c->FitToScreen();
    LayoutRebuilder::RebuildPending();
}

}  // namespace engine
