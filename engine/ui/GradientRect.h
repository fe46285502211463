#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/GradientMesh.h"
#include "engine/ui/Graphic.h"

namespace engine {

// One flat band of a gradient rectangle: its corners in the graphic's local space (x0 <= x1, y0 <= y1)
// and its colour as the screen holds it (red in the top byte, alpha in the lowest).
struct ColoredBand {
    float x0, y0, x1, y1;
    uint32_t rgba;
    Color color() const {
        auto channel = [this](int shift) { return static_cast<float>((rgba >> shift) & 0xFF) / 255; };
        return {channel(24), channel(16), channel(8), channel(0)};
    }
};

// A rectangle coloured by a gradient (a dusk shade, a vignette), which costs no texture of its size and
// looks smooth at any size. It comes in two forms: flat-coloured bands, each as narrow as one step of the
// screen's 8-bit colour, every one a plain rectangle fill (which software drawing does far faster than a
// colour-interpolated triangle); and a few hundred triangles with the gradient's colours at their corners
// (which a GPU, or a GL driver on the CPU, blends across them for less than it spends on thousands of
// bands). The graphic's colour multiplies the gradient's. Fully transparent parts are left out. Each form
// is worked out when first asked for and kept until the rect or the gradient changes.
class GradientRect : public Graphic {
public:
    GraphicKind kind() const override { return GraphicKind::Gradient; }

    const Gradient& gradient() const { return gradient_; }
    void SetGradient(Gradient gradient);
    GradientShape shape() const { return shape_; }
    void SetShape(GradientShape shape);

    // The bands to draw, in local space, inside the rect, bands of one colour together; worked out first
    // when due. The kept ones themselves, valid until the rect or the gradient changes.
    const std::vector<ColoredBand>& Geometry() const;
    // Whether the bands are worked out for the rect as it is now.
    bool GeometryReady() const { return localRect() == cachedRect_; }
    // The triangles to draw, in local space, inside the rect; worked out first when due.
    const GradientMesh& Mesh() const;
    // Works out the bands if the rect or the gradient changed (milliseconds for a vignette, so a renderer
    // may do it ahead on another thread while nothing changes the graphic).
    void PrepareGeometry() const;

private:
    void AppendVertical(Rect rect, std::vector<ColoredBand>& out) const;
    void AppendRadial(Rect rect, std::vector<ColoredBand>& out) const;

    Gradient gradient_;
    GradientShape shape_ = GradientShape::Vertical;
    mutable std::vector<ColoredBand> cache_;
    mutable Rect cachedRect_;
    mutable GradientMesh mesh_;
    mutable Rect meshRect_;
    mutable bool meshDue_ = true;
};

}  // namespace engine
