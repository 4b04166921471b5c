/*
 * Keeps the pixels in memory as the authoritative copy and sends them to a texture on demand.
 * Writers flip y to the buffer's top-first rows and grow a single dirty rectangle; Upload sends
 * that rectangle and empties it. Each picture registers itself in a shared list for its whole
 * life, which is how UploadAll reaches it.
 */
#include "engine/world/DynamicPicture.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/Redraw.h"
#include "engine/render/RenderDevice.h"

namespace tv {
namespace {

// Rounds to nearest after clamping: 0.5 gives 127.5 + 0.5 = 128, and values above 1 stay at 255.
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(Clamp01(v) * 255.0f + 0.5f);
}

}  // namespace

DynamicPicture::DynamicPicture(int width, int height, Color fill)
    : width_(std::max(0, width)), height_(std::max(0, height)) {
    // Negative sizes were clamped to 0, which leaves an empty buffer that Upload skips.
    pixels_.resize(std::size_t(width_) * std::size_t(height_) * 4);
    Fill(fill);
    sprite_.name = "DynamicPicture";
    sprite_.pixelSize = {width_, height_};
    sprite_.pixelsPerUnit = 1;
    pictures_.push_back(this);
}

DynamicPicture::~DynamicPicture() {
    std::erase(pictures_, this);
    // After the device was unbound its textures are gone with it.
    RenderDevice* device = Assets::Device();
    // The texture id means something only on the device that made it, so the serial must match
    // before it is destroyed.
    if (device && device->Serial() == deviceSerial_) device->DestroyTexture(sprite_.texture);
}

void DynamicPicture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const int row = height_ - 1 - y;
    std::uint8_t* p = &pixels_[(std::size_t(row) * std::size_t(width_) + std::size_t(x)) * 4];
    const std::uint8_t v[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    // The comparison is on bytes, so a colour shift too small to change a byte is no change.
    if (std::equal(v, v + 4, p)) return;  // unchanged pixels cost no upload
    std::copy(v, v + 4, p);
    MarkDirty(x, row);
}

Color DynamicPicture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    const std::uint8_t* p =
        &pixels_[(std::size_t(height_ - 1 - y) * std::size_t(width_) + std::size_t(x)) * 4];
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void DynamicPicture::Fill(Color c) {
    Redraw::Mark();
    const std::uint8_t v[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    for (std::size_t i = 0; i < pixels_.size(); i += 4) std::copy(v, v + 4, &pixels_[i]);
    dirtyX0_ = 0, dirtyY0_ = 0, dirtyX1_ = width_, dirtyY1_ = height_;
}

void DynamicPicture::SetAll(std::span<const std::uint8_t> rgba) {
    if (rgba.size() != pixels_.size()) return;
    Redraw::Mark();
    std::copy(rgba.begin(), rgba.end(), pixels_.begin());
    dirtyX0_ = 0, dirtyY0_ = 0, dirtyX1_ = width_, dirtyY1_ = height_;
}

void DynamicPicture::MarkDirty(int x, int row) {
    Redraw::Mark();
    // Columns alone tell whether the rectangle is empty. Marking (3, 2) and then (7, 5) gives
    // columns 3 to 8 and rows 2 to 6, both ends exclusive: 20 pixels are sent for two changes.
    if (dirtyX1_ <= dirtyX0_) {
        dirtyX0_ = x, dirtyX1_ = x + 1, dirtyY0_ = row, dirtyY1_ = row + 1;
        return;
    }
    dirtyX0_ = std::min(dirtyX0_, x);
    dirtyX1_ = std::max(dirtyX1_, x + 1);
    dirtyY0_ = std::min(dirtyY0_, row);
    dirtyY1_ = std::max(dirtyY1_, row + 1);
}

PixelRect DynamicPicture::Upload(RenderDevice& device) {
    if (width_ == 0 || height_ == 0) return {};
    // A new device or a lost texture needs the whole buffer, which creation sends, so the pending
    // rectangle is dropped with it.
    if (deviceSerial_ != device.Serial() || !device.IsLive(sprite_.texture)) {
        sprite_.texture = device.CreateTexture(width_, height_, pixels_, Filter::Nearest);
        deviceSerial_ = device.Serial();
        dirtyX0_ = dirtyY0_ = dirtyX1_ = dirtyY1_ = 0;
        return sprite_.texture ? PixelRect{0, 0, width_, height_} : PixelRect{};
    }
    if (!HasPendingChanges()) return {};
    const PixelRect area{dirtyX0_, dirtyY0_, dirtyX1_ - dirtyX0_, dirtyY1_ - dirtyY0_};
    const std::size_t stride = std::size_t(width_) * 4;
    const std::size_t first = std::size_t(area.y) * stride + std::size_t(area.x) * 4;
    // The last row ends at the area's edge, not at a full stride. In a 10 x 6 picture, area {3, 2,
    // 5, 4} starts at byte 92 and takes 3 * 40 + 20 = 140; four full strides would run past the
    // 240-byte buffer.
    const std::size_t bytes = std::size_t(area.h - 1) * stride + std::size_t(area.w) * 4;
    device.UpdateTexture(sprite_.texture, area,
                         std::span<const std::uint8_t>(pixels_).subspan(first, bytes), int(stride));
    dirtyX0_ = dirtyY0_ = dirtyX1_ = dirtyY1_ = 0;
    return area;
}

void DynamicPicture::UploadAll(RenderDevice& device) {
    for (DynamicPicture* p : pictures_) p->Upload(device);
}

}  // namespace tv
