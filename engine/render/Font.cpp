#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/assets/AssetStream.h"

#include "platform/Log.h"

namespace tv {

std::unique_ptr<Font> Font::Open(const std::string& path, int pixelSize) {
    if (pixelSize < 1) return nullptr;
    // Through the asset layer, so a font packed in a phone's package opens the same way.
    Result<SDL_RWops*> stream = AssetStream::Open(path);
    TTF_Font* font = stream ? TTF_OpenFontRW(*stream, 1, pixelSize) : nullptr;
    if (!font) {
        Log::Warning("Cannot open font " + path + ": " +
                     (stream ? TTF_GetError() : stream.error()));
        return nullptr;
    }
    return std::unique_ptr<Font>(new Font(font, path, pixelSize));
}

Font::Font(TTF_Font* font, std::string path, int pixelSize)
    : font_(font), path_(std::move(path)), pixelSize_(pixelSize) {
    ascent_ = TTF_FontAscent(font_);
    descent_ = -TTF_FontDescent(font_);
    lineSkip_ = TTF_FontLineSkip(font_);
    kerning_ = TTF_GetFontKerning(font_) != 0;
    asciiAdvance_.fill(-1);
}

Font::~Font() {
    TTF_CloseFont(font_);
}

bool Font::HasGlyph(char32_t codepoint) const {
    return TTF_GlyphIsProvided32(font_, codepoint) != 0;
}

int Font::MeasureAdvance(char32_t codepoint) const {
    int minX, maxX, minY, maxY, advance = 0;
    if (TTF_GlyphMetrics32(font_, codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0) return 0;
    return advance;
}

int Font::Advance(char32_t codepoint) const {
    if (codepoint < asciiAdvance_.size()) {
        std::int16_t& cached = asciiAdvance_[codepoint];
        if (cached < 0) cached = static_cast<std::int16_t>(MeasureAdvance(codepoint));
        return cached;
    }
    auto [it, added] = advances_.try_emplace(codepoint, 0);
    if (added) it->second = MeasureAdvance(codepoint);
    return it->second;
}

int Font::Kerning(char32_t previous, char32_t codepoint) const {
    return kerning_ ? TTF_GetFontKerningSizeGlyphs32(font_, previous, codepoint) : 0;
}

Font::Bitmap Font::Rasterize(char32_t codepoint) const {
    Bitmap bitmap;
    int minX = 0, maxX, minY, maxY, advance;
    TTF_GlyphMetrics32(font_, codepoint, &minX, &maxX, &minY, &maxY, &advance);
    SDL_Surface* rendered =
        TTF_RenderGlyph32_Blended(font_, codepoint, SDL_Color{255, 255, 255, 255});
    if (!rendered) return bitmap;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return bitmap;
    // The picture spans the line from the ascent down, starting at the pen or, for glyphs that
    // reach left of it, at their left edge. Keep only the rows and columns with ink.
    int x0 = surface->w, y0 = surface->h, x1 = -1, y1 = -1;
    auto alphaAt = [&](int x, int y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        return static_cast<std::uint8_t>(reinterpret_cast<const Uint32*>(row)[x] >> 24);
    };
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x);
            y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    }
    if (x1 >= 0) {
        bitmap.left = x0 + std::min(minX, 0);
        bitmap.top = y0 - ascent_;
        bitmap.width = x1 - x0 + 1;
        bitmap.height = y1 - y0 + 1;
        bitmap.rgba.reserve(static_cast<std::size_t>(bitmap.width) * bitmap.height * 4);
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                bitmap.rgba.insert(bitmap.rgba.end(), {255, 255, 255, alphaAt(x, y)});
            }
        }
    }
    SDL_FreeSurface(surface);
    return bitmap;
}

}  // namespace tv
