/*
 * Turns a Phase into its enumerator name as a string literal; a value outside the enumerators
 * gives nullptr.
 */
#include "engine/core/Phase.h"

namespace engine {

const char* EnumMemberName(Phase value) {
    switch (value) {
        case Phase::Events:
            return "Events";
        case Phase::Tweens:
            return "Tweens";
        case Phase::Draw:
            return "Draw";
    }
    return nullptr;
}

}  // namespace engine
