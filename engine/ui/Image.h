#pragma once

#include "engine/ui/FillGeometry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/ImageTypes.h"
#include "engine/ui/LayoutRoles.h"
#include "engine/ui/Sprite.h"

namespace engine {

// A sprite drawn in its rect: stretched, 9-sliced, repeated at its natural size (a wall of tiles), or
// partly filled (bars, gauges, radial timers), with an optional aspect lock. Without a sprite it is a plain
// rectangle of its colour. Asks layouts for the sprite's size. The renderer takes the geometry from
// AppendGeometry.
class Image : public Graphic, public ILayoutElement {
public:
    Image() { NoteRoles(LayoutRoles::kImage); }
    GraphicKind kind() const override { return GraphicKind::Image; }

    const Sprite* sprite() const { return sprite_; }
    void SetSprite(const Sprite* sprite);
    ImageType type() const { return type_; }
    void SetType(ImageType t);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m);
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool cw);
    float fillAmount() const { return fillAmount_; }
    // Clamped into 0..1.
    void SetFillAmount(float amount);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value);

    // Appends the triangles to draw, in this graphic's local space, with texture coordinates of the sprite
    // (0..1 over the whole rect when there is no sprite). A tiled image is one stretched quad here: the
    // renderer lays its repeats, each a whole number of pixels (FillGeometry::Tiled), and stretches the one
    // quad when they would be too many.
    void AppendGeometry(std::vector<UiVertex>& out) const;

    float preferredWidth() const override { return sprite_ ? sprite_->width : 0; }
    float preferredHeight() const override { return sprite_ ? sprite_->height : 0; }

private:
    const Sprite* sprite_ = nullptr;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1;
    bool preserveAspect_ = false;
};

}  // namespace engine
