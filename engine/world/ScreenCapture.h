#pragma once
// Reads back pixels of the drawn frame, for thumbnails and the photo capture. Rectangles are in
// screen pixels with the origin at the BOTTOM left (like pointer positions and the UI's
// screen rectangles); the pixels come back as RGBA rows, TOP row first (the order PNG files and
// Bitmap use), so the rectangle's lower-left pixel is the first pixel of the last row.
//
// Two ways to get them, both seeing the finished frame before it is shown:
//   - in a timed sequence: `co_await EndOfFrame();` then `ScreenCapture::ReadPixels(rect)`;
//   - `ScreenCapture::RequestPixels(rect, callback)`: the engine's draw step calls
//     ServeRequests() once everything is drawn, and each callback runs then.
// A rectangle reaching past the screen gives a picture of the full requested size whose outside
// part is transparent black. Reads the device bound to Assets.
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/assets/PixelBuffer.h"
#include "engine/core/Math.h"

namespace tv {

class RenderDevice;

class ScreenCapture {
public:
    using Callback = std::function<void(PixelBuffer)>;

    // x, y, w, h in pixels from the bottom left; fractions are dropped (as whole pixels).
    static PixelBuffer ReadPixels(const Rect& rect);
    static PixelBuffer ReadPixels(RenderDevice& device, const Rect& rect);
    static void RequestPixels(const Rect& rect, Callback callback);
    // Runs every pending request against the device's current picture.
    static void ServeRequests();
    static std::size_t PendingRequests();
};

}  // namespace tv
