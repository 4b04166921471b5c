#pragma once
// Insets of a box on each side, in canvas units (layout group padding).
namespace tv {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    constexpr float Horizontal() const { return left + right; }
    constexpr float Vertical() const { return top + bottom; }
    constexpr bool operator==(const RectOffset&) const = default;
};

}  // namespace tv
