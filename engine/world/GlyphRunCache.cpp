/*
 * Get looks a label's text up by view and, on a miss, has Build lay it out and resolve its glyphs
 * to atlas rectangles. Runs hold texture ids from one renderer's atlas, so a change of renderer or
 * generation empties the map first.
 */
#include "engine/world/GlyphRunCache.h"

#include <functional>

#include "engine/render/TextRenderer.h"
#include "engine/render/TextStyle.h"

namespace tv {

std::size_t GlyphRunCache::Hash::operator()(const KeyView& k) const {
    return std::hash<std::string_view>()(k.text) ^
           (std::size_t(k.pixelSize) * 0x9E3779B97F4A7C15ull) ^ std::size_t(k.bold);
}

const GlyphRunCache::Run& GlyphRunCache::Get(TextRenderer& text, unsigned generation,
                                             std::string_view str, bool bold, int pixelSize) {
    if (owner_ != &text || generation_ != generation) {
        runs_.clear();
        owner_ = &text;
        generation_ = generation;
    }
    const auto it = runs_.find(KeyView{str, pixelSize, bold});
    if (it != runs_.end()) return it->second;
    // Emptying the map destroys its runs, so a reference from an earlier Get must not be kept
    // across a later call.
    if (runs_.size() >= kMaxRuns) runs_.clear();
    return runs_.emplace(Key{std::string(str), pixelSize, bold}, Build(text, str, bold, pixelSize))
        .first->second;
}

void GlyphRunCache::Clear() {
    runs_.clear();
    // With no owner, the next Get takes the renderer and generation afresh.
    owner_ = nullptr;
}

GlyphRunCache::Run GlyphRunCache::Build(TextRenderer& text, std::string_view str, bool bold,
                                        int pixelSize) {
    TextStyle style;
    if (bold) style.font = style.boldFont;
    style.pixelSize = pixelSize;
    style.wrap = false;
    style.richText = false;  // a label shows its text as it is
    // A big finite box: alignment offsets multiply the spare room, and infinity times 0 is NaN.
    text.Layout().Layout(str, style, {1e6f, 1e6f}, scratch_);
    Run run;
    run.size = scratch_.size;
    run.glyphs.reserve(scratch_.glyphs.size());
    for (const PlacedGlyph& placed : scratch_.glyphs) {
        const GlyphAtlas::Glyph* g = text.Atlas().Find(*placed.font, placed.glyph);
        // A glyph without an atlas entry is left out, though the run's size still comes from the
        // full layout.
        if (!g) continue;
        run.glyphs.push_back(
            {g->texture,
             g->uv,
             {placed.pen.x + g->box.x, placed.pen.y + g->box.y, g->box.w, g->box.h}});
    }
    return run;
}

}  // namespace tv
