/*
 * Rows are located by their stride and copied pixel by pixel from three bytes to four. ToRgba
 * makes all its checks before it resizes or reads anything, and the capture loop sizes its read
 * buffer with the same FrameBytes that ToRgba tests against.
 */
#include "platform/desktop/V4l2FrameConverter.h"

#include <linux/videodev2.h>

namespace tv {

bool V4l2FrameConverter::Supported(std::uint32_t pixelFormat) {
    return pixelFormat == V4L2_PIX_FMT_RGB24 || pixelFormat == V4L2_PIX_FMT_BGR24;
}

std::size_t V4l2FrameConverter::FrameBytes(const V4l2Format& format) {
    const std::size_t line =
        format.bytesPerLine > 0 ? std::size_t(format.bytesPerLine) : std::size_t(format.width) * 3;
    // The last row needs no padding: 640 x 480 with 2048-byte lines takes 2048 * 479 + 1920 =
    // 982912 bytes.
    return format.height > 0 ? line * std::size_t(format.height - 1) + std::size_t(format.width) * 3
                             : 0;
}

bool V4l2FrameConverter::ToRgba(const V4l2Format& format, const std::uint8_t* data,
                                std::size_t size, std::vector<std::uint8_t>& rgba) {
    if (!Supported(format.pixelFormat) || format.width <= 0 || format.height <= 0) return false;
    // A stride shorter than a row of pixels would make rows overlap.
    if (format.bytesPerLine != 0 && format.bytesPerLine < format.width * 3) return false;
    if (size < FrameBytes(format)) return false;
    const std::size_t line =
        format.bytesPerLine > 0 ? std::size_t(format.bytesPerLine) : std::size_t(format.width) * 3;
    const bool swap = format.pixelFormat == V4L2_PIX_FMT_BGR24;
    rgba.resize(std::size_t(format.width) * std::size_t(format.height) * 4);
    std::uint8_t* out = rgba.data();
    for (int y = 0; y < format.height; ++y) {
        const std::uint8_t* in = data + line * std::size_t(y);
        for (int x = 0; x < format.width; ++x, in += 3, out += 4) {
            out[0] = swap ? in[2] : in[0];
            out[1] = in[1];
            out[2] = swap ? in[0] : in[2];
            // The source has no alpha, so every pixel is opaque.
            out[3] = 255;
        }
    }
    return true;
}

}  // namespace tv
