#pragma once

#include <cstdint>

namespace engine {

// The easing curves a tween can follow. Every curve maps 0 to 0 and 1 to 1; Back and Elastic overshoot
// in between. The default ease of a tween that names none is OutQuad.
// clang-format off
#define ZV_EASE_MEMBERS(X)                                                                                 \
    X(Linear, 0)                                                                                           \
    X(InSine, 1)                                                                                           \
    X(OutSine, 2)                                                                                          \
    X(InOutSine, 3)                                                                                        \
    X(InQuad, 4)                                                                                           \
    X(OutQuad, 5) X(InOutQuad, 6) X(InCubic, 7) X(OutCubic, 8) X(InOutCubic, 9) X(InQuart, 10)             \
        X(OutQuart, 11) X(InOutQuart, 12) X(InQuint, 13) X(OutQuint, 14) X(InOutQuint, 15) X(InExpo, 16)   \
            X(OutExpo, 17) X(InOutExpo, 18) X(InCirc, 19) X(OutCirc, 20) X(InOutCirc, 21) X(InElastic, 22) \
                X(OutElastic, 23) X(InOutElastic, 24) X(InBack, 25) X(OutBack, 26) X(InOutBack, 27)        \
                    X(InBounce, 28) X(OutBounce, 29) X(InOutBounce, 30)
// clang-format on

enum class Ease : int32_t {
#define ZV_EASE_ENUM(name, value) name = value,
    ZV_EASE_MEMBERS(ZV_EASE_ENUM)
#undef ZV_EASE_ENUM
};

// The member's name, or nullptr for a value with no member.
const char* EnumMemberName(Ease value);

// Default overshoot of the Back curves (about 10 % past the end) and the Elastic defaults: amplitude 1
// and a period of 0.3 of the duration (0 asks for that default).
inline constexpr float kDefaultOvershoot = 1.70158f;
inline constexpr float kDefaultElasticPeriod = 0.3f;

// The eased progress for a linear progress t in [0, 1]. `overshoot` is the Back overshoot or the Elastic
// amplitude (values below 1 count as 1 for Elastic); `period` is the Elastic period (<= 0: default).
float EaseValue(Ease ease, float t, float overshoot = kDefaultOvershoot, float period = 0.0f);

}  // namespace engine
