#pragma once
// Where content sits inside a box: text in its rectangle, children in a layout group.
#include <cstdint>

namespace tv {

enum class TextAnchor : std::uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0, 0.5 or 1 along x (left to right) for an anchor's column.
constexpr float AnchorFractionX(TextAnchor a) {
    return static_cast<int>(a) % 3 * 0.5f;
}
// 0, 0.5 or 1 from the TOP down for an anchor's row.
constexpr float AnchorFractionFromTop(TextAnchor a) {
    return static_cast<int>(a) / 3 * 0.5f;
}

}  // namespace tv
