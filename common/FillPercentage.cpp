#include "common/FillPercentage.h"

#include <cmath>
#include <cstdio>

#include "common/LevelKeys.h"
#include "platform/Prefs.h"

namespace tv {

std::string FillPercentage::Text(float value) {
    // A value that never came from a fill (not a number, below 0, endless) reads as nothing
    // filled.
    if (!(value > 0) || !std::isfinite(value)) return "0.0%";
    if (value < 1) {
        char text[16];
        std::snprintf(text, sizeof text, "%.1f%%", double(value));
        return text;
    }
    return std::to_string(static_cast<long long>(std::trunc(double(value)))) + "%";
}

float FillPercentage::Of(std::string_view level) {
    return Prefs::GetFloat(LevelKeys::FillPercentage(level));
}

}  // namespace tv
