#pragma once

#include <array>
#include <string>

#include "engine/ui/FillGeometry.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A texture shown through a texture rectangle that may run past 0..1, where the texture repeats (the
// scrolling lock strips and the loading backdrop move it every frame).
class RawImage : public Graphic {
public:
    GraphicKind kind() const override { return GraphicKind::RawImage; }

    // The texture's asset id, as for sprites.
    const std::string& texture() const { return texture_; }
    void SetTexture(std::string id);
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(Rect r);

    // The quads to draw in local space, each with a texture rectangle inside 0..1; returns how many.
    int GetQuads(std::array<WrappedQuad, 4>& out) const {
        return FillGeometry::SplitWrapped(localRect(), uvRect_, out);
    }

private:
    std::string texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
