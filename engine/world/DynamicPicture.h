#pragma once
// A texture of width x height pixels that game code changes pixel by pixel and draws as one
// sprite: the board's picture when its cells are too small to draw one by one. Changes are
// kept in memory and uploaded once a frame by the world's draw pass, as one partial update of
// the rectangle of rows and columns that changed, so filling a cell costs four bytes and a
// frame with no change costs nothing.
//
// How the board uses it:
//     picture = std::make_unique<DynamicPicture>(w, h);   // pixel (x, y) counts y from the
//     picture->SetPixel(x, y, face colour) for every cell; //   bottom, like the board
//     renderer->sprite = &picture->GetSprite();           // on an object at the board's
//                                                         // centre: one pixel per world unit
// and SetPixel again whenever a cell changes colour. The sprite stays valid while the picture
// lives; the renderer must not outlive it. Works without a render device (pixels only), and
// makes its texture once a device is bound to Assets.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Math.h"

namespace tv {

class RenderDevice;

class DynamicPicture {
public:
    DynamicPicture(int width, int height, Color fill = Color::Clear());
    ~DynamicPicture();
    DynamicPicture(const DynamicPicture&) = delete;
    DynamicPicture& operator=(const DynamicPicture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetPixel(int x, int y, Color c);  // y from the bottom; outside is ignored
    Color GetPixel(int x, int y) const;
    void Fill(Color c);
    // Replaces every pixel at once (RGBA bytes, top row first; ignored unless it holds exactly
    // Width() * Height() * 4 bytes): a camera frame, uploaded whole with the next draw.
    void SetAll(std::span<const std::uint8_t> rgba);
    // RGBA bytes, top row first.
    std::span<const std::uint8_t> Pixels() const { return pixels_; }

    // One world unit per pixel, nearest sampling, centred pivot.
    const Sprite& GetSprite() const { return sprite_; }

    // Uploads what changed since the last upload (the draw pass calls this for every picture).
    // Returns the area sent, in texture pixels from the top left (empty: nothing to do).
    PixelRect Upload(RenderDevice& device);
    static void UploadAll(RenderDevice& device);
    bool HasPendingChanges() const { return dirtyX1_ > dirtyX0_; }

private:
    void MarkDirty(int x, int y);

    static inline std::vector<DynamicPicture*> pictures_;

    int width_, height_;
    std::vector<std::uint8_t> pixels_;
    Sprite sprite_;
    std::uint64_t deviceSerial_ = 0;  // the device the texture was made on (0: none)
    int dirtyX0_ = 0, dirtyY0_ = 0, dirtyX1_ = 0, dirtyY1_ = 0;  // top-left rows, exclusive end
};

}  // namespace tv
