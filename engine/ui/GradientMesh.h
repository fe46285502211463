#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Gradient.h"

namespace engine {

// How a gradient rectangle runs its gradient: from the bottom edge (0) to the top (1), or from the
// centre (0) out to the corners (1) along ellipses of the rect's aspect.
enum class GradientShape : int32_t { Vertical = 0, Radial = 1 };

// A corner of a gradient's triangles, in the graphic's local space, with the gradient's colour there.
struct ColoredVertex {
    Vector2 position;
    Color color;
};

// A gradient rectangle as triangles whose corners carry the gradient's colour, for a renderer that blends
// colours across a triangle. The gradient is linear between its keys, and so is its colour along a line
// from one key's row (or ellipse) to the next: triangles spanning those give its colour everywhere, a few
// hundred of them where flat bands take thousands. Cut to the rect; fully transparent parts left out.
class GradientMesh {
public:
    // Works the triangles out anew (none for an empty rect).
    void Build(const Gradient& gradient, GradientShape shape, Rect rect);

    const std::vector<ColoredVertex>& vertices() const { return vertices_; }
    // Three per triangle, counting from vertices().
    const std::vector<int>& indices() const { return indices_; }

private:
    // The times where the gradient changes slope, 0 and 1 among them, in order.
    static std::vector<float> KeyTimes(const Gradient& gradient);
    void BuildVertical(const Gradient& gradient, Rect rect, const std::vector<float>& times);
    void BuildRadial(const Gradient& gradient, Rect rect, const std::vector<float>& times);
    // Adds the part of the triangle inside the rect.
    void AddClipped(const ColoredVertex& a, const ColoredVertex& b, const ColoredVertex& c, Rect rect);

    std::vector<ColoredVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
