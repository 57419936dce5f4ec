#pragma once

#include <boost/describe/enum.hpp>

namespace engine {

// clang-format off
BOOST_DEFINE_ENUM_CLASS(Ease, Linear, Step,
    InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce)
// clang-format on

inline constexpr float DefaultOvershoot = 1.70158f;

// Exactly 0 and 1 at and beyond the ends. The overshoot is that of the `Back` curves.
float Eased(Ease ease, float progress, float overshoot = DefaultOvershoot);

}  // namespace engine
