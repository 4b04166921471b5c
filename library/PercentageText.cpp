#include "library/PercentageText.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace tv {

std::string PercentageText::Of(float value) {
    if (value < 1) {
        char small[16];
        std::snprintf(small, sizeof small, "%.1f", double(value));
        return std::string(small) + "%";
    }
    // The shortest text that reads back as the same float, cut at its point: a value just
    // under a whole number never reads as that number, so this is the whole part, unrounded.
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    std::string whole(text, ec == std::errc() ? end : text);
    if (size_t dot = whole.find('.'); dot != std::string::npos) whole.resize(dot);
    return whole + "%";
}

float PercentageText::Fill(float value) {
    return std::clamp(value / 100.0f, 0.0f, 1.0f);
}

}  // namespace tv
