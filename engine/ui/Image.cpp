/*
 * Keeps an image's draw settings and turns them into triangles on request. Most setters only mark
 * the graphic changed, while a new sprite marks the layout, because the preferred size comes from
 * it. AppendGeometry then picks the shape from the stored type, and the fill settings count only
 * for Filled.
 */
#include "engine/ui/Image.h"

#include "engine/core/Mathf.h"
#include "engine/core/Object.h"

namespace engine {

void Image::SetSprite(const Sprite* sprite) {
    if (sprite == sprite_) return;
    sprite_ = sprite;
    MarkLayoutChanged();
}

void Image::SetType(ImageType t) {
    type_ = t;
    MarkChanged();
}

void Image::SetFillMethod(FillMethod m) {
    fillMethod_ = m;
    MarkChanged();
}

void Image::SetFillOrigin(int origin) {
    fillOrigin_ = origin;
    MarkChanged();
}

void Image::SetFillClockwise(bool cw) {
    fillClockwise_ = cw;
    MarkChanged();
}

void Image::SetFillAmount(float amount) {
    amount = Mathf::Clamp01(amount);
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    MarkChanged();
}

void Image::SetPreserveAspect(bool value) {
    preserveAspect_ = value;
    MarkChanged();
}

void Image::AppendGeometry(std::vector<UiVertex>& out) const {
    Rect rect = localRect();
    const Rect uv = sprite_ ? sprite_->uv : Rect{0, 0, 1, 1};
    // Slicing needs a sprite with a border and ignores the aspect lock; without that border a
    // Sliced image falls through to the simple quad.
    if (type_ == ImageType::Sliced && sprite_ && sprite_->border.any()) {
        FillGeometry::Sliced(rect, uv, sprite_->size(), sprite_->border, out);
        return;
    }
    if (preserveAspect_ && sprite_)
        rect = FillGeometry::PreserveAspect(rect, transform().pivot(), sprite_->size());
    if (type_ == ImageType::Filled) {
        FillGeometry::Filled(rect, uv, fillMethod_, fillOrigin_, fillClockwise_, fillAmount_, out);
    } else {
        FillGeometry::Simple(rect, uv, out);
    }
}

}  // namespace engine
