/*
 * Draws geometry batches and texture copies through an SDL renderer, into a window or into an
 * offscreen texture that plays the screen. Both factories fill a device step by step and end in
 * Finish, so an early return leaves the destructor to release what was made so far. Textures are
 * reached through handles looked up in a table. SetTarget keeps the target handle, SDL's bound
 * target and the draw scale in step, and the drawing calls depend on that. Batches go straight to
 * SDL on a GPU; a software renderer first gets snapped vertices and, for clipped textured quads, a
 * list of planned copies.
 */
#include "engine/render/RenderDevice.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/render/SoftwareGeometry.h"
#include "platform/AtomicFile.h"
#include "platform/Log.h"

namespace tv {
namespace {

// Textures keep the renderer's native layout; callers hand in RGBA bytes, converted on upload.
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;
// RGBA32 names the byte order in memory (R, G, B, A on any machine), while ARGB8888 is a packed
// 32-bit value whose byte order follows the CPU. SDL_ConvertPixels is given both names, so no
// swizzling by hand is needed.
constexpr Uint32 kCallerFormat = SDL_PIXELFORMAT_RGBA32;

// An SDL stream that appends whatever is written to it to `out`, so an encoder's output can go
// through the atomic file writer instead of straight to a file.
SDL_RWops* MemoryWriter(std::string& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    // Only a pointer is kept, so the string must outlive the stream.
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* ctx) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(ctx->hidden.unknown.data1)->size());
    };
    // Offset and origin are ignored and the end is reported: bytes can only be appended, which
    // suits output produced from front to back.
    rw->seek = [](SDL_RWops* ctx, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(ctx->hidden.unknown.data1)->size());
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* ctx, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(ctx->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of objects written, not the number of bytes; anything below
        // `count` would read as a failed write.
        return count;
    };
    // Closing frees the stream alone. The collected bytes stay with the caller's string.
    rw->close = [](SDL_RWops* ctx) -> int {
        SDL_FreeRW(ctx);
        return 0;
    };
    return rw;
}
// At this limit a full RGBA picture takes 16384 * 16384 * 4 = 2^30 bytes, which still fits an int.
constexpr int kMaxSide = 16384;

// SDL holds just its latest message, so this has to be called before another SDL call can replace
// it. In the factories the message is built before the unfinished device is destroyed.
std::string SdlError(const char* what) {
    return std::string(what) + ": " + SDL_GetError();
}

bool ValidSize(int w, int h) {
    return w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide;
}

// Alpha leaves the switch for the shared return, so a value outside the enum blends too. Leaving
// out a default label lets compilers warn when a new mode has no case.
SDL_BlendMode ToSdl(BlendMode mode) {
    switch (mode) {
        case BlendMode::None:
            return SDL_BLENDMODE_NONE;
        case BlendMode::Add:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply:
            return SDL_BLENDMODE_MOD;
        case BlendMode::Alpha:
            break;
    }
    return SDL_BLENDMODE_BLEND;
}

void SetDrawColor(SDL_Renderer* renderer, Color c) {
    // Adding 0.5 rounds to nearest instead of cutting off: 0.5 becomes 127.5 + 0.5 = 128. Clamping
    // comes first because casting a float outside 0..255 to a byte is undefined.
    auto byte = [](float v) { return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f); };
    SDL_SetRenderDrawColor(renderer, byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

}  // namespace

RenderDevice::RenderDevice() {
    // The counter is atomic so that devices made on different threads cannot draw the same number.
    // It starts at 1.
    static std::atomic<std::uint64_t> next{1};
    serial_ = next++;
}

Result<std::unique_ptr<RenderDevice>> RenderDevice::CreateWindowed(const WindowOptions& options) {
    std::unique_ptr<RenderDevice> device(new RenderDevice());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Status::Fail(SdlError("video"));
    // Set right after the start succeeds, so the destructor's SDL_QuitSubSystem pairs with exactly
    // one successful init and is skipped when the init failed.
    device->videoStarted_ = true;
    device->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!device->window_) return Status::Fail(SdlError("window"));
    const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    device->renderer_ = SDL_CreateRenderer(
        device->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | vsync);
    if (!device->renderer_) {
        Log::Warning(SdlError("no accelerated renderer, drawing in software"));
        // The second attempt drops both the acceleration and the vsync request but still asks for
        // render targets, which CreateRenderTarget depends on.
        device->renderer_ = SDL_CreateRenderer(device->window_, -1,
                                               SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!device->renderer_) return Status::Fail(SdlError("renderer"));
    if (Status s = device->Finish(); !s) return s;
    return device;
}

Result<std::unique_ptr<RenderDevice>> RenderDevice::CreateHeadless(int width, int height) {
    // MakeTexture would refuse a bad size as well, but without setting an SDL error, so the
    // failure message further down would quote an unrelated one.
    if (!ValidSize(width, height)) return Status::Fail("headless size out of range");
    std::unique_ptr<RenderDevice> device(new RenderDevice());
    // The software renderer cannot change the surface it was made for, so the screen is a
    // render target of the requested size (resizable), and the surface itself stays 1x1.
    device->surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, kTextureFormat);
    if (!device->surface_) return Status::Fail(SdlError("surface"));
    device->renderer_ = SDL_CreateSoftwareRenderer(device->surface_);
    if (!device->renderer_) return Status::Fail(SdlError("software renderer"));
    // Has to exist before Finish, whose SetTarget({}) looks up screen_ to bind it.
    device->screen_ = device->MakeTexture(width, height, true, Filter::Nearest);
    if (!device->screen_) return Status::Fail(SdlError("headless screen"));
    if (Status s = device->Finish(); !s) return s;
    return device;
}

Status RenderDevice::Finish() {
    // Zeroed so that a failed query reads as a renderer without a name and without the software
    // flag.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.name) rendererName_ = info.name;
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (IsHeadless()) rendererName_ += " (headless)";
    const std::uint8_t white[4] = {255, 255, 255, 255};
    white_ = CreateTexture(1, 1, white, Filter::Nearest);
    if (!white_) return Status::Fail("cannot create the white texture");
    // For a headless device this is what binds the screen texture; until then SDL would draw onto
    // the 1x1 surface.
    SetTarget({});
    Log::Info("Renderer " + rendererName_);
    return Status::Ok();
}

RenderDevice::~RenderDevice() {
    // Textures go before the renderer, because SDL_DestroyRenderer frees the textures it still has
    // and the table would then hold dead pointers. The surface follows the renderer that draws
    // into it, and the video subsystem stops last, after the window is gone.
    textures_.DestroyAll();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

IntSize RenderDevice::OutputSize() const {
    // The renderer was made for a 1x1 surface, so the requested size is known only from the screen
    // texture.
    if (IsHeadless()) return TextureSize(screen_);
    IntSize size;
    SDL_GetRendererOutputSize(renderer_, &size.w, &size.h);
    return size;
}

float RenderDevice::PixelScale() const {
    if (IsHeadless()) return 1.0f;
    int windowW = 0, windowH = 0;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    // A 540 unit wide window with 1080 pixels gives 2. Just the width is compared, and a window
    // without width gives 1 rather than a division by zero.
    return windowW > 0 ? static_cast<float>(OutputSize().w) / static_cast<float>(windowW) : 1.0f;
}

Status RenderDevice::Resize(int width, int height) {
    if (!IsHeadless()) return Status::Fail("only a headless device is resized by hand");
    if (!ValidSize(width, height)) return Status::Fail("headless size out of range");
    // The new screen is made before the old one is removed, so a failure leaves the device drawing
    // into its old screen.
    TextureId screen = MakeTexture(width, height, true, Filter::Nearest);
    if (!screen) return Status::Fail(SdlError("headless screen"));
    const bool onScreen = !target_;
    textures_.Remove(screen_);
    screen_ = screen;
    // SDL was bound to the texture just removed, so the new one must be bound now. If a render
    // target is active it stays bound, and the next SetTarget({}) picks up the new screen_.
    if (onScreen) SetTarget({});
    return Status::Ok();
}

void RenderDevice::BeginFrame(Color clear) {
    // Must come before Clear, which acts on whatever is bound; it also drops a target or draw
    // scale left over from the last frame.
    SetTarget({});
    drawCalls_ = 0;
    Clear(clear);
}

void RenderDevice::Present() {
    SDL_RenderPresent(renderer_);
}

void RenderDevice::Clear(Color color) {
    SetDrawColor(renderer_, color);
    // SDL_RenderClear ignores the clip rectangle and blending, so a clip left by an earlier batch
    // does not limit it and the alpha is overwritten too.
    SDL_RenderClear(renderer_);
}

std::vector<std::uint8_t> RenderDevice::ReadPixels(const PixelRect& rect) {
    const IntSize size = CurrentTargetSize();
    if (rect.x < 0 || rect.y < 0 || rect.w <= 0 || rect.h <= 0 || rect.x + rect.w > size.w ||
        rect.y + rect.h > size.h) {
        Log::Warning("ReadPixels: rectangle outside the target");
        return {};
    }
    // The cast widens the product before it is multiplied. Rows are packed without padding: a 10x5
    // rectangle gives 200 bytes with a pitch of 40.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rect.w) * rect.h * 4);
    const SDL_Rect area{rect.x, rect.y, rect.w, rect.h};
    if (SDL_RenderReadPixels(renderer_, &area, kCallerFormat, pixels.data(), rect.w * 4) != 0) {
        Log::Warning(SdlError("ReadPixels"));
        return {};
    }
    return pixels;
}

Status RenderDevice::SaveScreenshotPng(const std::string& path) {
    const IntSize size = CurrentTargetSize();
    std::vector<std::uint8_t> pixels = ReadPixels({0, 0, size.w, size.h});
    if (pixels.empty()) return Status::Fail("cannot read the screen back");
    // The surface borrows the memory of `pixels` instead of copying it, so the vector must live,
    // unresized, until SDL_FreeSurface.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.w, size.h, 32,
                                                              size.w * 4, kCallerFormat);
    if (!surface) return Status::Fail(SdlError("screenshot surface"));
    std::string png;
    // The final 1 makes SDL_image close the stream, which frees it. Encoding into memory first
    // means a failed encode returns before `path` is touched.
    const bool saved = IMG_SavePNG_RW(surface, MemoryWriter(png), 1) == 0;
    SDL_FreeSurface(surface);
    if (!saved) return Status::Fail(SdlError("saving a PNG"));
    return AtomicFile::Write(path, png);
}

// The contents are undefined on return: CreateTexture uploads over them and CreateRenderTarget
// clears them. The `target` flag is stored with the texture, because SetTarget accepts only
// targets and UpdateTexture only the others.
TextureId RenderDevice::MakeTexture(int width, int height, bool target, Filter filter) {
    if (!ValidSize(width, height)) {
        Log::Warning("texture size out of range");
        return {};
    }
    SDL_Texture* texture = SDL_CreateTexture(
        renderer_, kTextureFormat, target ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC,
        width, height);
    if (!texture) {
        Log::Warning(SdlError("texture"));
        return {};
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture,
                            filter == Filter::Linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return textures_.Add(texture, {width, height}, target);
}

TextureId RenderDevice::CreateTexture(int width, int height, std::span<const std::uint8_t> rgba,
                                      Filter filter) {
    // Negative sides count as 0 here, since casting them directly would give a huge byte count.
    // MakeTexture then rejects such a size.
    const std::size_t bytes = static_cast<std::size_t>(std::max(width, 0)) *
                              static_cast<std::size_t>(std::max(height, 0)) * 4;
    if (!rgba.empty() && rgba.size() < bytes) {
        Log::Warning("CreateTexture: pixel buffer too small");
        return {};
    }
    TextureId id = MakeTexture(width, height, false, filter);
    if (!id) return {};
    // Static textures start undefined on some renderers: upload zeros for "transparent".
    std::vector<std::uint8_t> zeros;
    if (rgba.empty()) {
        zeros.assign(bytes, 0);
        // `rgba` is only a view, so `zeros` is declared outside this block to stay alive through
        // the upload.
        rgba = zeros;
    }
    const bool filled = UpdateTexture(id, {0, 0, width, height}, rgba);
    // A new texture's first upload (a glyph atlas page is 4 MB) is rare: do not keep its
    // buffer. The updates of every frame keep reusing theirs.
    if (scratch_.capacity() > kKeptScratchBytes) std::vector<std::uint8_t>().swap(scratch_);
    // A texture whose upload failed has undefined contents, so it is removed rather than returned.
    if (!filled) {
        textures_.Remove(id);
        return {};
    }
    return id;
}

bool RenderDevice::UpdateTexture(TextureId id, const PixelRect& area,
                                 std::span<const std::uint8_t> rgba, int pitch) {
    const TextureTable::Entry* entry = textures_.Find(id);
    if (!entry || entry->isTarget) return false;
    if (area.x < 0 || area.y < 0 || area.w <= 0 || area.h <= 0 || area.x + area.w > entry->size.w ||
        area.y + area.h > entry->size.h) {
        return false;
    }
    const int rowBytes = area.w * 4;
    if (pitch == 0) pitch = rowBytes;
    // The last row needs only its own pixels, not a full pitch, so a view into a larger picture
    // may end there. For a 2x3 area with a pitch of 100 that is 100 * 2 + 8 = 208 bytes. A
    // negative pitch makes this number meaningless, but the next test rejects it by the pitch
    // first.
    const std::size_t needed = static_cast<std::size_t>(pitch) * (area.h - 1) + rowBytes;
    if (pitch < rowBytes || rgba.size() < needed) return false;
    // Shrinking a vector keeps its memory, so repeated updates of similar size do not allocate.
    // The converted rows are packed, whatever the caller's pitch was.
    scratch_.resize(static_cast<std::size_t>(rowBytes) * area.h);
    if (SDL_ConvertPixels(area.w, area.h, kCallerFormat, rgba.data(), pitch, kTextureFormat,
                          scratch_.data(), rowBytes) != 0) {
        return false;
    }
    const SDL_Rect rect{area.x, area.y, area.w, area.h};
    return SDL_UpdateTexture(entry->texture, &rect, scratch_.data(), rowBytes) == 0;
}

void RenderDevice::DestroyTexture(TextureId id) {
    // Solid quads need the white texture, and a headless device has nothing to bind without its
    // screen.
    if (id == white_ || id == screen_) return;  // the device's own
    // Falls back to the screen first, so that neither target_ nor SDL goes on naming a destroyed
    // texture.
    if (id == target_) SetTarget({});
    textures_.Remove(id);
}

IntSize RenderDevice::TextureSize(TextureId id) const {
    const TextureTable::Entry* entry = textures_.Find(id);
    return entry ? entry->size : IntSize{};
}

void RenderDevice::SetTextureFilter(TextureId id, Filter filter) {
    if (SDL_Texture* texture = textures_.Get(id)) {
        SDL_SetTextureScaleMode(
            texture, filter == Filter::Linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }
}

void RenderDevice::SetTextureBlendMode(TextureId id, BlendMode mode) {
    // SDL stores the mode on the texture, so it holds for later draws of it until it is set again.
    // MakeTexture starts each one with alpha blending.
    if (SDL_Texture* texture = textures_.Get(id)) SDL_SetTextureBlendMode(texture, ToSdl(mode));
}

TextureId RenderDevice::CreateRenderTarget(int width, int height, Filter filter) {
    TextureId id = MakeTexture(width, height, true, filter);
    if (!id) return {};
    // Start transparent rather than with whatever the driver left in the memory.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    // Binds through SDL directly because SetTarget would replace target_, which names what the
    // caller is drawing into.
    SDL_SetRenderTarget(renderer_, textures_.Get(id));
    Clear(Color::Clear());
    SDL_SetRenderTarget(renderer_, previous);
    return id;
}

// A stale handle, or one of a texture that is not a target, returns false and leaves the old
// target bound.
bool RenderDevice::SetTarget(TextureId target) {
    SDL_Texture* texture = nullptr;
    if (target) {
        const TextureTable::Entry* entry = textures_.Find(target);
        if (!entry || !entry->isTarget) return false;
        texture = entry->texture;
    } else if (IsHeadless()) {
        texture = textures_.Get(screen_);
    }
    // target_ changes only after SDL has accepted the texture, so the two cannot disagree. On a
    // headless screen target_ stays empty although SDL is bound to screen_.
    if (SDL_SetRenderTarget(renderer_, texture) != 0) return false;
    target_ = target;
    drawScale_ = 1.0f;
    // SDL's scale and drawScale_ must stay equal, because DrawGeometry snaps vertices with
    // drawScale_.
    SDL_RenderSetScale(renderer_, 1.0f, 1.0f);
    return true;
}

IntSize RenderDevice::CurrentTargetSize() const {
    return target_ ? TextureSize(target_) : OutputSize();
}

void RenderDevice::SetDrawScale(float scale) {
    // Written as a negation so that NaN is refused too; `scale <= 0` would let it through.
    if (!(scale > 0)) return;
    drawScale_ = scale;
    SDL_RenderSetScale(renderer_, scale, scale);
}

void RenderDevice::CopyTexture(TextureId texture, const PixelRect& target) {
    SDL_Texture* sdlTexture = textures_.Get(texture);
    if (!sdlTexture) return;
    // SDL keeps the clip of the last batch, which would otherwise cut this copy.
    SDL_RenderSetClipRect(renderer_, nullptr);
    const SDL_Rect dst{target.x, target.y, target.w, target.h};
    SDL_RenderCopy(renderer_, sdlTexture, nullptr, &dst);
    ++drawCalls_;
}

void RenderDevice::DrawGeometry(TextureId texture, std::span<const Vertex> vertices,
                                std::span<const std::int32_t> indices,
                                const std::optional<Rect>& clip) {
    if (vertices.empty() || indices.empty()) return;
    SDL_Texture* sdlTexture = nullptr;
    if (texture) {
        sdlTexture = textures_.Get(texture);
        if (!sdlTexture) return;  // destroyed since the quads were queued: nothing to show
    }
    std::optional<Rect> pixels;
    if (clip) {
        // Both edges are rounded and the size is taken between them, so neighbouring clips share
        // an edge. With x = 10.4 and w = 5.2 the edges are 10 and 16, giving a width of 6 where
        // rounding 5.2 alone would give 5.
        pixels = Rect{std::round(clip->x), std::round(clip->y),
                      std::round(clip->xMax()) - std::round(clip->x),
                      std::round(clip->yMax()) - std::round(clip->y)};
        // An empty clip shows nothing; some backends would read it as "no clipping".
        if (pixels->w <= 0 || pixels->h <= 0) return;
    }
    if (software_) {
        // Six indices for every four vertices: 8 vertices need 12. This is tested before Snap,
        // which may return fewer vertices than it was given.
        const bool quads =
            indices.size() == vertices.size() / 4 * 6 && SoftwareGeometry::IsQuadList(indices);
        vertices = softwareGeometry_.Snap(vertices, drawScale_, quads);
        // The index pattern is the same for each quad, so its beginning fits whatever quads are
        // left. If one of three is dropped, 8 vertices remain and the first 12 indices draw them.
        if (quads) indices = indices.first(vertices.size() / 4 * 6);
        if (vertices.empty()) return;
        if (pixels && sdlTexture && quads) {
            DrawClippedInSoftware(sdlTexture, TextureSize(texture), vertices, *pixels);
            return;
        }
    }
    DrawRaw(sdlTexture, vertices, indices, pixels);
}

void RenderDevice::DrawRaw(SDL_Texture* texture, std::span<const Vertex> vertices,
                           std::span<const std::int32_t> indices, const std::optional<Rect>& clip) {
    // The clip persists in SDL between calls, so a batch without one has to switch it off.
    if (clip) {
        const SDL_Rect area{static_cast<int>(clip->x), static_cast<int>(clip->y),
                            static_cast<int>(clip->w), static_cast<int>(clip->h)};
        SDL_RenderSetClipRect(renderer_, &area);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    static_assert(sizeof(Rgba8) == sizeof(SDL_Color));
    // Position, colour and texture coordinates are read from one interleaved array, each stepping
    // by sizeof(Vertex). Taking the front needs at least one vertex, which both callers ensure.
    const Vertex& first = vertices.front();
    SDL_RenderGeometryRaw(renderer_, texture, &first.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex),
                          texture ? &first.u : nullptr, sizeof(Vertex),
                          static_cast<int>(vertices.size()), indices.data(),
                          static_cast<int>(indices.size()), sizeof(std::int32_t));
    ++drawCalls_;
}

void RenderDevice::DrawClippedInSoftware(SDL_Texture* texture, IntSize size,
                                         std::span<const Vertex> vertices, const Rect& clip) {
    static constexpr std::int32_t kQuad[6] = {0, 1, 2, 0, 2, 3};
    for (const SoftwareGeometry::Step& step : softwareGeometry_.PlanClipped(vertices, size, clip)) {
        if (step.quad >= 0) {
            // kQuad counts from the start of the passed slice: step.quad = 3 passes vertices 12 to
            // 15 and draws them as 0 to 3.
            DrawRaw(texture, vertices.subspan(static_cast<std::size_t>(step.quad) * 4, 4), kQuad,
                    clip);
            continue;
        }
        // A copy carries no vertex colours, so the tint is set on the texture itself.
        SDL_SetTextureColorMod(texture, step.color.r, step.color.g, step.color.b);
        SDL_SetTextureAlphaMod(texture, step.color.a);
        // The planned target already lies inside the clip. Clipping again would bring back SDL's
        // rounding of the source, and a quad step before this one may have left its clip set.
        SDL_RenderSetClipRect(renderer_, nullptr);
        const SDL_Rect src{step.source.x, step.source.y, step.source.w, step.source.h};
        const SDL_FRect dst{step.target.x, step.target.y, step.target.w, step.target.h};
        SDL_RenderCopyF(renderer_, texture, &src, &dst);
        ++drawCalls_;
    }
    // The tint stays on the texture, so without this reset a later CopyTexture of it would come
    // out coloured.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

}  // namespace tv
