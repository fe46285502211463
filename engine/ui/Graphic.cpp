/*
 * Holds the state a drawable shares with its renderer: colour, material, canvas registration, and
 * the geometry used for clipping and hit tests. The colour and material changes and the rect
 * callback go through MarkChanged, so a drawing cached against version() is known to be stale.
 * OnEnable, OnDisable and a change of parent keep canvas_ equal to the canvas this graphic is
 * registered with.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Graphic::SetColor(Color c) {
    if (c == color_) return;
    color_ = c;
    MarkChanged();
}

void Graphic::SetTint(Color c) {
    if (c == tint_) return;
    tint_ = c;
    MarkChanged();
}

void Graphic::SetSharedMaterial(std::shared_ptr<Material> m) {
    sharedMaterial_ = std::move(m);
    // activeMaterial() prefers the own copy, so it has to go for the new shared material to show.
    // References handed out by material() end here.
    ownMaterial_.reset();
    MarkChanged();
}

Material& Graphic::material() {
    if (!ownMaterial_)
        ownMaterial_ = std::make_unique<Material>(sharedMaterial_ ? *sharedMaterial_ : Material());
    // Counted on every call, even for a caller that only reads, because writes through the
    // returned reference are not seen here.
    MarkChanged();
    return *ownMaterial_;
}

const Material* Graphic::activeMaterial() const {
    if (ownMaterial_) return ownMaterial_.get();
    return sharedMaterial_.get();
}

Color Graphic::EffectiveColor() const {
    Color c = color_ * tint_;
    c.a *= CanvasGroup::GroupAlpha(gameObject());
    return c;
}

Matrix3x2 Graphic::worldMatrix() const {
    return RectTransformUtility::FrameOf(transform()).world;
}

Rect Graphic::localRect() const {
    return transform().rect();
}

void Graphic::GetWorldCorners(Vector3 corners[4]) const {
    transform().GetWorldCorners(corners);
}

bool Graphic::GetClipRect(Rect& clip) const {
    bool clipped = false;
    // The walk starts at the parent, so a mask on this graphic's own object does not clip it.
    for (const Object* o = gameObject().parent(); o; o = o->parent()) {
        if (!o->transform().ui().mask) continue;
        const Rect r = RectTransformUtility::ScreenRect(o->transform());
        if (!clipped) {
            clip = r;
            clipped = true;
            continue;
        }
        const float x0 = std::max(clip.x, r.x), y0 = std::max(clip.y, r.y);
        const float x1 = std::min(clip.xMax(), r.xMax()), y1 = std::min(clip.yMax(), r.yMax());
        // Masks at x 0..100 and 60..150 leave 60..100, a width of 40. Masks that do not meet leave
        // a size of 0, and the result is still true.
        clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    return clipped;
}

bool Graphic::HitTest(Vector2 screenPoint, const Rect& rect, const Matrix3x2& world) const {
    if (world.b == 0 && world.c == 0) {
        // Not rotated: compare against the rect's screen extent, no inverse needed.
        const float x0 = world.a * rect.x + world.tx, x1 = world.a * rect.xMax() + world.tx;
        const float y0 = world.d * rect.y + world.ty, y1 = world.d * rect.yMax() + world.ty;
        // A negative scale swaps the edges: with a = -1, tx = 50 and a rect from 0 to 10, x0 is 50
        // and x1 is 40, hence the min and max.
        return screenPoint.x >= std::min(x0, x1) && screenPoint.x <= std::max(x0, x1) &&
               screenPoint.y >= std::min(y0, y1) && screenPoint.y <= std::max(y0, y1);
    }
    // A frame scaled flat has no inverse, so it can't be hit.
    if (world.Determinant() == 0) return false;
    return rect.Contains(world.Inverse().MultiplyPoint(screenPoint));
}

void Graphic::OnEnable() {
    auto& slots = transform().ui();
    // The first graphic enabled on an object holds the slot; OnDisable clears it only for its
    // holder.
    if (!slots.graphic) slots.graphic = this;
    canvas_ = gameObject().GetComponentInParent<Canvas>();
    if (canvas_) canvas_->Register(*this);
    registeredParent_ = gameObject().parent();
    MarkChanged();
    MarkLayoutChanged();
}

void Graphic::OnDisable() {
    auto& slots = transform().ui();
    if (slots.graphic == this) slots.graphic = nullptr;
    if (canvas_) canvas_->Unregister(*this);
    canvas_ = nullptr;
    MarkLayoutChanged();
}

void Graphic::OnRectTransformDimensionsChange() {
    MarkChanged();
    // A move to another parent arrives here too; only then can the canvas above have changed.
    if (gameObject().parent() == registeredParent_) return;
    registeredParent_ = gameObject().parent();
    Canvas* now = gameObject().GetComponentInParent<Canvas>();
    // Under the same canvas the graphic keeps its place in the registry.
    if (now == canvas_) return;
    if (canvas_) canvas_->Unregister(*this);
    canvas_ = now;
    if (canvas_) canvas_->Register(*this);
}

void Graphic::MarkLayoutChanged() {
    MarkChanged();
    LayoutRebuilder::MarkLayoutForRebuild(transform());
}

}  // namespace engine
