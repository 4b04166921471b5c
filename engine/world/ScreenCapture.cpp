#include "engine/world/ScreenCapture.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/render/RenderDevice.h"

namespace tv {
namespace {

struct Request {
    Rect rect;
    ScreenCapture::Callback callback;
};

std::vector<Request>& Requests() {
    static std::vector<Request> requests;
    return requests;
}

}  // namespace

PixelBuffer ScreenCapture::ReadPixels(const Rect& rect) {
    RenderDevice* device = Assets::Device();
    if (!device) return {};
    return ReadPixels(*device, rect);
}

PixelBuffer ScreenCapture::ReadPixels(RenderDevice& device, const Rect& rect) {
    PixelBuffer out;
    out.width = std::max(0, int(rect.w));
    out.height = std::max(0, int(rect.h));
    if (out.Empty()) return out;

    // The part of the request that lies on the target, still from the bottom left.
    const IntSize screen = device.CurrentTargetSize();
    const int x = int(rect.x), y = int(rect.y);
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(screen.w, x + out.width), y1 = std::min(screen.h, y + out.height);
    const std::size_t bytes = std::size_t(out.width) * std::size_t(out.height) * 4;
    if (x1 <= x0 || y1 <= y0) {
        out.rgba.assign(bytes, 0);
        return out;
    }

    const PixelRect fromTop{x0, screen.h - y1, x1 - x0, y1 - y0};
    std::vector<std::uint8_t> read = device.ReadPixels(fromTop);
    if (read.size() == bytes) {
        // The whole request lies on the target, and the read comes top row first like the
        // output: it is the output. A board-sized thumbnail is read without a second copy.
        out.rgba = std::move(read);
        return out;
    }
    out.rgba.assign(bytes, 0);
    if (read.size() != std::size_t(fromTop.w) * std::size_t(fromTop.h) * 4) return out;
    // Row r of the read (top first) is screen row y1 - 1 - r from the bottom, which is row
    // (y + height - 1) - (y1 - 1 - r) of the output from the top.
    const std::size_t rowBytes = std::size_t(fromTop.w) * 4;
    for (int r = 0; r < fromTop.h; ++r) {
        const int outRow = (y + out.height - 1) - (y1 - 1 - r);
        std::memcpy(
            &out.rgba[(std::size_t(outRow) * std::size_t(out.width) + std::size_t(x0 - x)) * 4],
            &read[std::size_t(r) * rowBytes], rowBytes);
    }
    return out;
}

void ScreenCapture::RequestPixels(const Rect& rect, Callback callback) {
    Requests().push_back({rect, std::move(callback)});
}

void ScreenCapture::ServeRequests() {
    // A callback may ask for another capture; that one waits for the next frame.
    std::vector<Request> due;
    due.swap(Requests());
    for (Request& r : due)
        if (r.callback) r.callback(ReadPixels(r.rect));
}

std::size_t ScreenCapture::PendingRequests() {
    return Requests().size();
}

}  // namespace tv
