#pragma once
// Glyph pictures packed into shared atlas textures, rasterised the first time each (font,
// glyph index) is drawn and kept after that. Text of every font and size, icons included,
// samples the same page, so a screen of labels is one draw call per page.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"

namespace tv {

class Font;
class RenderDevice;

// Keeps a reference to the device: destroy it before the device.
class GlyphAtlas {
public:
    struct Glyph {
        TextureId texture;
        Rect uv;
        Rect box;  // pixels, relative to the pen on the baseline (y down)
    };

    explicit GlyphAtlas(RenderDevice& device, int pageSize = 1024);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // Null for glyphs without ink (spaces) or that could not be stored.
    // `glyph` is the font's glyph index (Font::GlyphIndex, or what shaping chose).
    const Glyph* Find(const Font& font, std::uint32_t glyph);
    std::size_t PageCount() const { return pages_.size(); }
    std::size_t GlyphCount() const { return glyphs_.size(); }

private:
    struct Page {
        TextureId texture;
        IntSize size;
        int x = 0, shelfY = 0, shelfHeight = 0;  // shelf packing: rows of glyphs
    };
    struct Key {
        const Font* font;
        std::uint32_t glyph;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            return std::hash<const void*>()(key.font) ^ (std::size_t(key.glyph) * 0x9E3779B1u);
        }
    };
    std::optional<Glyph> Store(const Font& font, std::uint32_t glyph);
    // Finds room for w x h texels; returns the page index, or -1.
    int Place(int w, int h, int& x, int& y);

    RenderDevice& device_;
    int pageSize_;
    std::vector<Page> pages_;
    std::unordered_map<Key, std::optional<Glyph>, KeyHash> glyphs_;
};

}  // namespace tv
