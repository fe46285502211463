/*
 * Stores the texture and its rectangle, calling MarkChanged except for an equal rectangle.
 */
#include "engine/ui/RawImage.h"

namespace engine {

void RawImage::SetTexture(std::string id) {
    texture_ = std::move(id);
    MarkChanged();
}

void RawImage::SetUvRect(Rect r) {
    if (r == uvRect_) return;
    uvRect_ = r;
    MarkChanged();
}

}  // namespace engine
