#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Matrix3x2.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Material.h"

namespace engine {

class Canvas;

enum class GraphicKind : int32_t { Other = 0, Image = 1, RawImage = 2, Text = 3, Gradient = 4 };

// Base of everything drawn on a canvas: a colour, whether the pointer can hit it, and a material. It
// registers with the nearest canvas above it while enabled. The renderer reads it through the const
// accessors below (kind, world matrix and corners, effective colour, clip rect, material) and the
// subclass's own (sprite and fill, texture rectangle, laid-out text); `version()` changes whenever anything
// that affects the drawing changes, so a renderer can cache per graphic.
class Graphic : public Component {
public:
    virtual GraphicKind kind() const { return GraphicKind::Other; }

    Color color() const { return color_; }
    virtual void SetColor(Color c);
    // A multiplier set by widgets (a button's tint states, a toggle's mark), kept apart from the authored
    // colour so neither overwrites the other.
    Color tint() const { return tint_; }
    void SetTint(Color c);
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    // The material this graphic's own copy was made from (nullptr: the renderer's default).
    const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
    void SetSharedMaterial(std::shared_ptr<Material> m);
    // This graphic's own material, copied from the shared one on first use, so setting its properties
    // changes no other graphic.
    Material& material();
    // What the renderer draws with: the own copy, else the shared one, else nullptr.
    const Material* activeMaterial() const;

    // ---- read by renderers and hit tests ----
    // The canvas this graphic is registered with (nullptr while disabled or outside any canvas). Moving
    // the graphic under another canvas registers it there, at the end of that canvas's registry.
    Canvas* canvas() const { return canvas_; }
    // Colour times tint, with the alpha of the canvas groups above multiplied in.
    Color EffectiveColor() const;
    Matrix3x2 worldMatrix() const;
    Rect localRect() const;
    // Bottom-left, top-left, top-right, bottom-right, in world (screen) space.
    void GetWorldCorners(Vector3 corners[4]) const;
    // The screen rectangle that masks above this graphic leave visible; false when no mask applies.
    bool GetClipRect(Rect& clip) const;
    // Whether a screen point hits this graphic's rect given its frame (the raycast walk passes it in).
    virtual bool HitTest(Vector2 screenPoint, const Rect& rect, const Matrix3x2& world) const;
    uint64_t version() const { return version_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;

protected:
    // Call after any change that alters the drawing.
    void MarkChanged() { ++version_; }
    // Call after any change that alters the preferred size (a text's content, an image's sprite).
    void MarkLayoutChanged();

private:
    friend class Canvas;
    Color color_ = Color::white();
    Color tint_ = Color::white();
    bool raycastTarget_ = true;
    std::shared_ptr<Material> sharedMaterial_;
    std::unique_ptr<Material> ownMaterial_;
    Canvas* canvas_ = nullptr;
    const Object* registeredParent_ = nullptr;  // the parent when it last registered
    uint64_t version_ = 1;
};

}  // namespace engine
