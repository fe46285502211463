/*
 * Gives the enumerator name of a TimeKind, or nullptr for a value outside the enumerators.
 */
#include "engine/core/TimerHandle.h"

namespace engine {

const char* EnumMemberName(TimeKind value) {
    switch (value) {
        case TimeKind::Scaled:
            return "Scaled";
        case TimeKind::Real:
            return "Real";
    }
    return nullptr;
}

}  // namespace engine
