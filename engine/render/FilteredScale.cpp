/*
 * Stretches a picture by drawing it over a temporary render target and reading that back, then
 * returns the device to the target it had before.
 */
#include "engine/render/FilteredScale.h"

#include "engine/render/RenderDevice.h"

namespace tv {

PixelBuffer FilteredScale::Run(RenderDevice& device, const PixelBuffer& source, int width,
                               int height) {
    // The last test wants four bytes a pixel, so a 2 x 3 picture needs at least 24; the casts to
    // size_t come before the multiplication, which keeps a large product from overflowing int.
    if (source.Empty() || width <= 0 || height <= 0 ||
        source.rgba.size() < std::size_t(source.width) * std::size_t(source.height) * 4)
        return {};
    const TextureId picture =
        device.CreateTexture(source.width, source.height, source.rgba, Filter::Linear);
    const TextureId target = device.CreateRenderTarget(width, height, Filter::Nearest);
    PixelBuffer out;
    const TextureId previous = device.CurrentTarget();
    if (picture && target && device.SetTarget(target)) {
        // Copied, not blended: the screen's pixels are opaque and must stay exactly as read.
        device.SetTextureBlendMode(picture, BlendMode::None);
        device.Clear(Color(0, 0, 0, 1));
        device.CopyTexture(picture, {0, 0, width, height});
        out.rgba = device.ReadPixels({0, 0, width, height});
        if (!out.rgba.empty()) {
            out.width = width;
            out.height = height;
        }
        device.SetTarget(previous);
    }
    device.DestroyTexture(picture);
    device.DestroyTexture(target);
    return out;
}

}  // namespace tv
