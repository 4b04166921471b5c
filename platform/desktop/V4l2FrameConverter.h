#pragma once
// Turns one captured V4L2 frame into the feed's RGBA (top row first, no padding). libv4l2 is
// asked for RGB24, but a driver may still hand back BGR24, and rows may be padded
// (bytesperline wider than width * 3): both are handled, anything else is refused, as is a
// buffer shorter than the format says.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tv {

struct V4l2Format {
    std::uint32_t pixelFormat = 0;  // V4L2_PIX_FMT_RGB24 or V4L2_PIX_FMT_BGR24
    int width = 0;
    int height = 0;
    int bytesPerLine = 0;  // 0: width * 3
};

class V4l2FrameConverter {
public:
    static bool Supported(std::uint32_t pixelFormat);
    // Bytes a whole frame of `format` takes.
    static std::size_t FrameBytes(const V4l2Format& format);
    // False (and `rgba` untouched) when the format is not supported or `size` is too short.
    static bool ToRgba(const V4l2Format& format, const std::uint8_t* data, std::size_t size,
                       std::vector<std::uint8_t>& rgba);
};

}  // namespace tv
