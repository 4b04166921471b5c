#pragma once
// One pixel, 8 bits per channel. Shared by decoded pictures and the renderer's vertices.
#include <cstdint>

namespace tv {

struct Rgba8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    // The float value of one channel as the game sees it: exactly v / 255.
    static constexpr float Unit(std::uint8_t v) { return static_cast<float>(v) / 255.0f; }
    constexpr bool operator==(const Rgba8&) const = default;
};

}  // namespace tv
