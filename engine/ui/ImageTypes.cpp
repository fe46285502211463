/*
 * Expands the header's member lists into switch cases that return each member's spelling, so names
 * and values stay in step; a value outside the list gives nullptr.
 */
#include "engine/ui/ImageTypes.h"

namespace engine {

const char* EnumMemberName(ImageType value) {
    switch (value) {
#define ZV_CASE(name, v)  \
    case ImageType::name: \
        return #name;
        ZV_IMAGE_TYPE_MEMBERS(ZV_CASE)
#undef ZV_CASE
    }
    return nullptr;
}

const char* EnumMemberName(FillMethod value) {
    switch (value) {
#define ZV_CASE(name, v)   \
    case FillMethod::name: \
        return #name;
        ZV_FILL_METHOD_MEMBERS(ZV_CASE)
#undef ZV_CASE
    }
    return nullptr;
}

}  // namespace engine
