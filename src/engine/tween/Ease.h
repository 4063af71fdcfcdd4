#pragma once
// Easing functions: progress 0-1 in, eased progress out. The Penner set with the usual constants
// (Back overshoot 1.70158; Elastic amplitude 1 and period 0.3, 0.45 for InOut), the Flash family,
// and Unset, which stands for the library's default ease.

#include "engine/core/Enum.h"

namespace engine {

enum class Ease {
    Unset,
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
};
ENGINE_ENUM_NAMES(Ease, Unset, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
                  InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
                  InCirc, OutCirc, InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce,
                  OutBounce, InOutBounce, Flash, InFlash, OutFlash, InOutFlash)

/// The ease a tween uses when none is set: the one place it is decided.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// Back's standard overshoot.
inline constexpr float kBackOvershoot = 1.70158f;

/// Eased progress of `t` (0-1). `overshoot` and `period` are 0 for the standard shape:
///  - Back: overshoot (1.70158 when 0);
///  - Elastic: overshoot is the amplitude (at least 1), period the oscillation period;
///  - Flash: overshoot is the number of flashes, rounded (1 when 0); each flash runs 0 to 1 or
///    back, so an odd count ends at 1 and an even count back at 0.
/// Unset evaluates the default ease.
float Evaluate(Ease ease, float t, float overshoot = 0, float period = 0);

}  // namespace engine
