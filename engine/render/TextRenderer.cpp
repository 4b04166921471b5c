/*
 * Draws text and icons by finding each glyph in the atlas and adding one textured quad for it to
 * the caller's batcher. Text is laid out first, into a scratch result that every DrawText call
 * overwrites, and then drawn by DrawLayout, which also takes a layout the caller kept. Icons skip
 * the layout step and are placed from the icon font's own metrics.
 */
#include "engine/render/TextRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Font.h"
#include "engine/render/MaterialIcons.h"

namespace tv {

TextRenderer::TextRenderer(RenderDevice& device, int atlasPageSize)
    : atlas_(device, atlasPageSize), layout_(fonts_) {}

const TextLayoutResult& TextRenderer::DrawText(DrawBatcher& batcher, std::string_view text,
                                               const TextStyle& style, const Rect& box,
                                               const DrawBatcher::Clip& clip) {
    layout_.Layout(text, style, {box.w, box.h}, scratch_);
    DrawLayout(batcher, scratch_, {box.x, box.y}, clip);
    return scratch_;
}

void TextRenderer::DrawLayout(DrawBatcher& batcher, const TextLayoutResult& layout, Vec2 origin,
                              const DrawBatcher::Clip& clip, float alpha) {
    const Vec2 at{std::round(origin.x), std::round(origin.y)};
    for (const PlacedGlyph& placed : layout.glyphs) {
        const GlyphAtlas::Glyph* glyph = atlas_.Find(*placed.font, placed.glyph);
        if (!glyph) continue;
        // The pen is relative to the layout's box and the glyph's box is relative to the pen, so
        // the three offsets add up: origin 100, pen 10 and box 1 put the left edge at 111.
        const Rect rect{at.x + placed.pen.x + glyph->box.x, at.y + placed.pen.y + glyph->box.y,
                        glyph->box.w, glyph->box.h};
        batcher.AddRect(glyph->texture, rect, glyph->uv,
                        placed.color.WithAlpha(placed.color.a * alpha), clip);
    }
}

bool TextRenderer::DrawIcon(DrawBatcher& batcher, std::string_view name, const Rect& rect,
                            Color color, const DrawBatcher::Clip& clip) {
    const std::optional<char32_t> codepoint = MaterialIcons::Codepoint(name);
    return codepoint && DrawIcon(batcher, *codepoint, rect, color, clip);
}

bool TextRenderer::DrawIcon(DrawBatcher& batcher, char32_t codepoint, const Rect& rect, Color color,
                            const DrawBatcher::Clip& clip) {
    // The shorter side sets the size, rounded down so the icon never outgrows the rectangle: 40.7
    // by 60 gives 40. Below one pixel no font is requested and the call returns false.
    const int size = static_cast<int>(std::floor(std::min(rect.w, rect.h)));
    Font* font = size >= 1 ? fonts_.Get(MaterialIcons::kFontFile, size) : nullptr;
    if (!font) return false;
    const GlyphAtlas::Glyph* glyph = atlas_.Find(*font, font->GlyphIndex(codepoint));
    if (!glyph) return true;  // a glyph with no ink draws nothing, correctly
    // Icons are drawn on a square em box that sits on the baseline: centre that box.
    const Vec2 center = rect.Center();
    const float left = std::round(center.x - font->Advance(codepoint) * 0.5f);
    const float top = std::round(center.y - (font->Ascent() + font->Descent()) * 0.5f);
    // The glyph's box is measured from the baseline, which lies one ascent below top.
    const Rect quad{left + glyph->box.x, top + font->Ascent() + glyph->box.y, glyph->box.w,
                    glyph->box.h};
    batcher.AddRect(glyph->texture, quad, glyph->uv, color, clip);
    return true;
}

}  // namespace tv
