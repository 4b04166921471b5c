#pragma once
// Small value types of the renderer: texture handles, sampling and blending, vertices, pixel
// rectangles. None of them depends on SDL, so game code can hold and pass them freely.
#include <cstdint>

#include "platform/Rgba8.h"

namespace tv {

// Names a texture or render target of one RenderDevice. The generation makes a handle to a
// destroyed texture read as stale instead of silently naming whatever reused its slot.
struct TextureId {
    std::uint32_t index = 0;  // 0 is the empty handle
    std::uint32_t generation = 0;
    constexpr bool operator==(const TextureId&) const = default;
    constexpr explicit operator bool() const { return index != 0; }
};

// Nearest keeps pixel pictures crisp at any zoom; linear smooths shapes, glyphs and photos.
enum class Filter { Nearest, Linear };

// Alpha is straight (non-premultiplied) alpha blending, the usual case.
enum class BlendMode { None, Alpha, Add, Multiply };

struct IntSize {
    int w = 0, h = 0;
    constexpr bool operator==(const IntSize&) const = default;
};

// A rectangle of whole pixels, x and y from the top-left corner.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const PixelRect&) const = default;
};

// One corner of a triangle as the device receives it: screen pixels, normalised texture
// coordinates and an 8-bit tint.
struct Vertex {
    float x = 0, y = 0;
    float u = 0, v = 0;
    Rgba8 color{255, 255, 255, 255};
};

}  // namespace tv
