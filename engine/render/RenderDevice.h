#pragma once
// The low-level renderer: a window's accelerated renderer (software as a fallback) or, headless,
// SDL's software renderer drawing offscreen. It owns textures and render targets, draws the
// batches a DrawBatcher hands it, and reads pixels back for screenshots and tests.
// Everything is in output pixels with the origin at the top left.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/GeometrySink.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SoftwareGeometry.h"
#include "engine/render/TextureTable.h"
#include "platform/Result.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace tv {

struct WindowOptions {
    std::string title = "Tilvane";
    int width = 540;  // window units; a high-DPI screen gives more pixels
    int height = 960;
    bool vsync = true;
};

class RenderDevice final : public GeometrySink {
public:
    static Result<std::unique_ptr<RenderDevice>> CreateWindowed(const WindowOptions& options);
    // No window: draws into an offscreen picture of this many pixels. Needs no video driver.
    static Result<std::unique_ptr<RenderDevice>> CreateHeadless(int width, int height);

    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;
    ~RenderDevice() override;

    bool IsHeadless() const { return window_ == nullptr; }
    // Unique to this device for the life of the process. Objects that outlive a frame keep
    // this rather than the device's address, which a later device may be given.
    std::uint64_t Serial() const { return serial_; }
    const std::string& RendererName() const { return rendererName_; }
    // The screen in pixels (the window's drawable size, which high-DPI screens make larger).
    IntSize OutputSize() const;
    // Pixels per window unit: pointer positions in window units times this give pixels.
    float PixelScale() const;
    // Headless only: a window changes size by itself.
    Status Resize(int width, int height);

    // Starts a frame on the screen: clears it and resets the draw-call count.
    void BeginFrame(Color clear);
    void Present();
    // Draw calls since BeginFrame: geometry runs and copies (the frame's clear not counted).
    int DrawCallCount() const { return drawCalls_; }

    // RGBA8 rows, top row first, of a rectangle of the current target (the screen unless a
    // render target is set). Call after drawing, before Present. Empty if the rectangle is not
    // inside the target.
    std::vector<std::uint8_t> ReadPixels(const PixelRect& rect);
    // Writes the whole current target as a PNG (through a temporary file, so a failed write
    // never leaves half a picture at `path`).
    Status SaveScreenshotPng(const std::string& path);

    // `rgba` holds width*height*4 bytes, or is empty for a transparent texture. Returns the
    // empty handle (and logs why) when the texture cannot be made.
    TextureId CreateTexture(int width, int height, std::span<const std::uint8_t> rgba,
                            Filter filter);
    // Replaces the pixels of `area`. `pitch` is the byte distance between rows of `rgba`
    // (0: area.w * 4). False if the handle is stale or the area or buffer do not fit.
    bool UpdateTexture(TextureId id, const PixelRect& area, std::span<const std::uint8_t> rgba,
                       int pitch = 0);
    void DestroyTexture(TextureId id);
    // {0, 0} for a stale handle.
    IntSize TextureSize(TextureId id) const;
    bool IsLive(TextureId id) const { return textures_.Find(id) != nullptr; }
    void SetTextureFilter(TextureId id, Filter filter);
    void SetTextureBlendMode(TextureId id, BlendMode mode);
    std::size_t TextureCount() const { return textures_.LiveCount(); }
    // A 1x1 opaque white texture for solid quads.
    TextureId WhiteTexture() const { return white_; }

    TextureId CreateRenderTarget(int width, int height, Filter filter);
    // Later drawing goes into `target`; the empty handle means the screen. Resets the draw
    // scale. Flush pending batches first: they would otherwise land in the new target.
    bool SetTarget(TextureId target);
    TextureId CurrentTarget() const { return target_; }
    IntSize CurrentTargetSize() const;
    // Clears the current target.
    void Clear(Color color);
    // Multiplies every later position and clip of the current target (1 = none).
    void SetDrawScale(float scale);
    // Copies the whole texture into `target` of the current target, scaled with the texture's
    // own filter (a linear one blends neighbours, also on the software renderer).
    void CopyTexture(TextureId texture, const PixelRect& target);

    void DrawGeometry(TextureId texture, std::span<const Vertex> vertices,
                      std::span<const std::int32_t> indices,
                      const std::optional<Rect>& clip) override;

private:
    RenderDevice();
    Status Finish();
    TextureId MakeTexture(int width, int height, bool target, Filter filter);
    void DrawRaw(SDL_Texture* texture, std::span<const Vertex> vertices,
                 std::span<const std::int32_t> indices, const std::optional<Rect>& clip);
    void DrawClippedInSoftware(SDL_Texture* texture, IntSize size, std::span<const Vertex> vertices,
                               const Rect& clip);

    std::uint64_t serial_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // headless: the renderer's own (tiny) surface
    bool videoStarted_ = false;
    bool software_ = false;
    std::string rendererName_;
    TextureTable textures_;
    TextureId screen_;  // headless: the render target that stands for the screen
    TextureId target_;  // empty: the screen
    TextureId white_;
    int drawCalls_ = 0;
    float drawScale_ = 1.0f;
    // The pixel conversion buffer, reused; a texture's creation keeps it only up to this size.
    static constexpr std::size_t kKeptScratchBytes = 256 * 1024;
    std::vector<std::uint8_t> scratch_;
    SoftwareGeometry softwareGeometry_;
};

}  // namespace tv
