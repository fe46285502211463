#pragma once

#include <cstdint>

namespace engine {

#define ZV_IMAGE_TYPE_MEMBERS(X) X(Simple, 0) X(Sliced, 1) X(Tiled, 2) X(Filled, 3)
// How an image covers its rect: stretched, 9-sliced, repeated at its natural size, or partly filled.
enum class ImageType : int32_t {
#define ZV_IMAGE_TYPE_ENUM(name, value) name = value,
    ZV_IMAGE_TYPE_MEMBERS(ZV_IMAGE_TYPE_ENUM)
#undef ZV_IMAGE_TYPE_ENUM
};
const char* EnumMemberName(ImageType value);

#define ZV_FILL_METHOD_MEMBERS(X) \
    X(Horizontal, 0) X(Vertical, 1) X(Radial90, 2) X(Radial180, 3) X(Radial360, 4)
// The shape a filled image grows in. The fill origin means, per method:
//   Horizontal: 0 left, 1 right.        Vertical: 0 bottom, 1 top.
//   Radial90: the corner it turns about, 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right.
//   Radial180: the edge it turns about, 0 bottom, 1 left, 2 top, 3 right.
//   Radial360: where the sweep starts, 0 bottom, 1 right, 2 top, 3 left.
enum class FillMethod : int32_t {
#define ZV_FILL_METHOD_ENUM(name, value) name = value,
    ZV_FILL_METHOD_MEMBERS(ZV_FILL_METHOD_ENUM)
#undef ZV_FILL_METHOD_ENUM
};
const char* EnumMemberName(FillMethod value);

}  // namespace engine
