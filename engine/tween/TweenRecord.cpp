/*
 * Names loop types and works out a tween's whole length.
 */
#include "engine/tween/TweenRecord.h"

namespace engine {

const char* EnumMemberName(LoopType value) {
    switch (value) {
        case LoopType::Restart:
            return "Restart";
        case LoopType::Yoyo:
            return "Yoyo";
        case LoopType::Incremental:
            return "Incremental";
    }
    return nullptr;
}

double TweenRecord::FullDuration() const {
    // Tested before the loop count, so an endless tween of zero length reports 0 and can still
    // end.
    if (duration <= 0.0) return 0.0;
    if (loops < 0) return kEndless;
    return duration * loops;
}

}  // namespace engine
