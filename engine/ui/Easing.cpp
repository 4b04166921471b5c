/*
 * Clamps t to 0..1, then evaluates the chosen curve in closed form, keeping no state between
 * calls.
 */
#include "engine/ui/Easing.h"

#include <cmath>

#include "engine/core/Math.h"

namespace tv {

float Easing::Apply(Ease ease, float t) {
    t = Clamp01(t);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            // The halves meet at t = 0.5, where both give 0.5, so the curve has no jump.
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::OutCubic: {
            const float u = 1 - t;
            return 1 - u * u * u;
        }
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
        case Ease::OutBack: {
            // Overshoots by about 10 % before settling: a friendly "pop".
            constexpr float c1 = 1.70158f, c3 = c1 + 1;
            const float u = t - 1;
            // At t = 0, u is -1 and the sum is 1 - c3 + c1 = 0; at t = 1 both terms vanish.
            return 1 + c3 * u * u * u + c1 * u * u;
        }
        case Ease::OutElastic: {
            // The formula gives about 1.0005 at t = 1, so the ends are returned exactly.
            if (t == 0 || t == 1) return t;
            constexpr float period = 2 * 3.14159265f / 3;
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * period) + 1;
        }
    }
    return t;
}

}  // namespace tv
