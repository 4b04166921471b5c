#include "engine/world/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/world/DrawList.h"
#include "engine/world/GlyphRunCache.h"
#include "engine/world/WorldView.h"

namespace tv {

void TextMesh::StampFields(DrawStamp& stamp) const {
    stamp.Add(std::string_view(text)).Add(color).Add(characterSize).Add(anchor).Add(bold);
}
namespace {

// Up to 32 pixels every whole size is its own raster; above, sizes step by 1/8, and the biggest
// raster is drawn scaled up. A glide through every zoom then adds a couple of dozen sizes to the
// glyph atlas, not hundreds.
constexpr float kExactUpTo = 32;
constexpr float kLadderStep = 1.125f;
constexpr int kMaxRaster = 256;

int QuantisedSize(float pixels) {
    if (pixels <= kExactUpTo) return std::max(1, int(std::lround(pixels)));
    const float steps = std::round(std::log(pixels / kExactUpTo) / std::log(kLadderStep));
    return std::min(kMaxRaster, int(std::lround(kExactUpTo * std::pow(kLadderStep, steps))));
}

GlyphRunCache& Runs() {
    static GlyphRunCache cache;
    return cache;
}

}  // namespace

bool TextMesh::Submit(const WorldView& view, DrawList& list) const {
    return SubmitAt(gameObject()->WorldMatrix(), view, list);
}

bool TextMesh::SubmitAt(const Affine& m, const WorldView& view, DrawList& list) const {
    if (!view.text || text.empty() || color.a <= 0 || characterSize <= 0) return false;
    const Vec2 scale = m.Scale();
    const float pixels = characterSize * scale.y * view.pixelsPerUnit;
    if (pixels < float(kMinPixelSize)) return false;

    // Rough cull before any layout work: no glyph reaches further than a character per letter.
    const Vec2 at = view.ToPixels(Vec2{m.tx, m.ty});
    const float reach = pixels * float(text.size() + 1) * std::max(1.0f, scale.x / scale.y);
    if (!view.Overlaps(at.x - reach, at.y - reach, at.x + reach, at.y + reach)) return false;

    const int raster = QuantisedSize(pixels);
    const GlyphRunCache::Run& run = Runs().Get(*view.text, view.textGeneration, text, bold, raster);
    if (run.glyphs.empty()) return false;

    // Small text is drawn at exactly its raster size (at most half a pixel off the asked size),
    // one texel per pixel; unturned, it also lands on whole pixels, so the glyphs stay sharp.
    const bool exact = std::abs(pixels - float(raster)) <= 0.5f;
    const float unit = exact ? characterSize / pixels : characterSize / float(raster);
    const float ax = std::round(AnchorFractionX(anchor) * run.size.x);
    const float ay = std::round(AnchorFractionFromTop(anchor) * run.size.y);
    Vec2 snap{0, 0};
    const bool upright = m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0;
    if (exact && upright) snap = {std::round(at.x) - at.x, std::round(at.y) - at.y};

    list.SetKey(sortingOrder, Serial());
    for (const GlyphRunCache::Glyph& g : run.glyphs) {
        const float x0 = (g.box.x - ax) * unit, x1 = (g.box.xMax() - ax) * unit;
        const float y0 = (ay - g.box.yMax()) * unit, y1 = (ay - g.box.y) * unit;
        const DrawBatcher::Corners px{view.ToPixels(m.Apply(Vec2{x0, y1})) + snap,
                                      view.ToPixels(m.Apply(Vec2{x1, y1})) + snap,
                                      view.ToPixels(m.Apply(Vec2{x1, y0})) + snap,
                                      view.ToPixels(m.Apply(Vec2{x0, y0})) + snap};
        list.Add(g.texture, px, g.uv, color);
    }
    return true;
}

}  // namespace tv
