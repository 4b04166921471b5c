/*
 * Packs glyph pictures into texture pages from left to right in shelves, each as tall as its
 * tallest glyph. Find answers from the map, and on a miss Store rasterises the glyph, has Place
 * reserve a spot, uploads the pixels and records where they are.
 */
#include "engine/render/GlyphAtlas.h"

#include <algorithm>

#include "engine/render/Font.h"
#include "engine/render/RenderDevice.h"
#include "platform/Log.h"

namespace tv {
namespace {
// Empty texels between glyphs, so linear sampling of one never picks up its neighbour.
constexpr int kPadding = 1;
}  // namespace

GlyphAtlas::GlyphAtlas(RenderDevice& device, int pageSize) : device_(device), pageSize_(pageSize) {}

GlyphAtlas::~GlyphAtlas() {
    for (const Page& page : pages_) device_.DestroyTexture(page.texture);
}

const GlyphAtlas::Glyph* GlyphAtlas::Find(const Font& font, std::uint32_t glyph) {
    const Key key{&font, glyph};
    auto it = glyphs_.find(key);
    // An empty result is kept as well, so a space or a glyph that failed to store is not tried
    // again. Map entries keep their address when the table grows, so returned pointers stay valid.
    if (it == glyphs_.end()) it = glyphs_.emplace(key, Store(font, glyph)).first;
    return it->second ? &*it->second : nullptr;
}

// Only the last page is tried. The sizes passed in include trailing padding: on a fresh page a
// glyph 10 wide takes w = 11 at x = 1, and the next starts at x = 12.
int GlyphAtlas::Place(int w, int h, int& x, int& y) {
    if (!pages_.empty()) {
        Page& page = pages_.back();
        if (page.x + w > page.size.w) {  // next shelf
            page.shelfY += page.shelfHeight;
            page.x = kPadding;
            page.shelfHeight = 0;
        }
        // The width is tested again because a glyph may be too wide even for an empty shelf.
        if (page.x + w <= page.size.w && page.shelfY + h <= page.size.h) {
            x = page.x;
            y = page.shelfY;
            page.x += w;
            page.shelfHeight = std::max(page.shelfHeight, h);
            return static_cast<int>(pages_.size() - 1);
        }
    }
    // A new page; a glyph too big for a standard page gets one of its own size.
    const IntSize size{std::max(pageSize_, w + kPadding), std::max(pageSize_, h + kPadding)};
    const TextureId texture = device_.CreateTexture(size.w, size.h, {}, Filter::Linear);
    if (!texture) return -1;
    pages_.push_back({texture, size, kPadding + w, kPadding, h});
    x = kPadding;
    y = kPadding;
    return static_cast<int>(pages_.size() - 1);
}

std::optional<GlyphAtlas::Glyph> GlyphAtlas::Store(const Font& font, std::uint32_t glyph) {
    const Font::Bitmap bitmap = font.Rasterize(glyph);
    if (bitmap.width == 0) return std::nullopt;
    int x = 0, y = 0;
    const int index = Place(bitmap.width + kPadding, bitmap.height + kPadding, x, y);
    if (index < 0) {
        Log::Warning("Glyph atlas: no room for a glyph");
        return std::nullopt;
    }
    const Page& page = pages_[index];
    if (!device_.UpdateTexture(page.texture, {x, y, bitmap.width, bitmap.height}, bitmap.rgba)) {
        return std::nullopt;
    }
    // Dividing by this page's own size matters, since an oversized glyph's page differs from
    // pageSize_.
    const float pw = static_cast<float>(page.size.w), ph = static_cast<float>(page.size.h);
    return Glyph{page.texture,
                 {x / pw, y / ph, bitmap.width / pw, bitmap.height / ph},
                 {static_cast<float>(bitmap.left), static_cast<float>(bitmap.top),
                  static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)}};
}

}  // namespace tv
