/*
 * Turns quads, laid-out text and icons given in an object's local units into coloured, clipped
 * screen quads for the DrawBatcher. Everything depends on state_, which has to describe the
 * current object before a drawing call: Final applies its tint and graying to colours, ToScreen
 * its transform to points. Text and icons both end in AddGlyph, which either places a glyph
 * directly in pixels or sends its corners through the transform.
 */
#include "engine/ui/UiPainter.h"

#include <cmath>

#include "engine/render/Font.h"
#include "engine/render/MaterialIcons.h"
#include "engine/ui/UiRenderer.h"

namespace tv {
namespace {

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Color Gray(Color c) {
    // The weights add up to 1, so white stays white, while pure green becomes a gray of 0.587.
    const float y = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {y, y, y, c.a};
}

bool Near(float a, float b) {
    // The tolerance grows with b above 1 and stays at 0.0001 below it, so comparing with 0 still
    // works.
    return std::fabs(a - b) <= 1e-4f * std::max(1.0f, std::fabs(b));
}

}  // namespace

// Renderer and batcher are held by reference and must outlive the painter.
UiPainter::UiPainter(UiRenderer& renderer, DrawBatcher& batcher, float screenHeight)
    : renderer_(renderer), batcher_(batcher), screenHeight_(screenHeight) {}

Color UiPainter::Final(Color c) const {
    // Tinting comes before graying, so a coloured tint cannot bring colour back into a gray
    // object.
    const Color tinted = Multiply(c, state_.tint);
    return state_.grayscale ? Gray(tinted) : tinted;
}

Vec2 UiPainter::ToScreen(Vec2 local) const {
    const Vec2 world = state_.world.Apply(local);
    // Flips y up to y down: on a screen 1000 pixels high, a world y of 900 becomes 100.
    return {world.x, screenHeight_ - world.y};
}

bool UiPainter::IsAxisAlignedAtCanvasScale() const {
    const Affine& m = state_.world;
    return Near(m.a, state_.canvasScale) && Near(m.d, state_.canvasScale) && Near(m.b, 0) &&
           Near(m.c, 0);
}

TextureId UiPainter::WhiteTexture() const {
    return renderer_.Device().WhiteTexture();
}

const Sprite& UiPainter::RoundedRectSprite(float pixelRadius) const {
    return renderer_.ShapeSprite(false, pixelRadius);
}

const Sprite& UiPainter::CircleSprite(float pixelRadius) const {
    return renderer_.ShapeSprite(true, pixelRadius);
}

TextureId UiPainter::ShapeTexture() const {
    return renderer_.Shapes().Texture();
}

float UiPainter::PixelsPerUnit() const {
    const Vec2 s = state_.world.Scale();
    // The larger axis wins, so an object scaled 2 by 3 reports 3.
    return std::max(s.x, s.y);
}

void UiPainter::AddQuads(TextureId texture, std::span<const UiQuad> quads, Color color) {
    if (quads.empty()) return;
    const Color c = Final(color);
    if (c.a <= 0) return;
    // White shapes stay white in grays; only real pictures need a gray copy.
    if (state_.grayscale && texture != WhiteTexture() && texture != renderer_.Shapes().Texture())
        texture = renderer_.GrayscaleOf(texture, batcher_);
    const Affine& m = state_.world;
    // Unrotated quads land on whole pixels, so pixel pictures keep even texel columns.
    const bool snap = Near(m.b, 0) && Near(m.c, 0);
    for (const UiQuad& q : quads) {
        DrawBatcher::Corners corners;
        for (int i = 0; i < 4; ++i) {
            Vec2 p = ToScreen(q.corners[i]);
            // Each corner is rounded by itself, so neighbours sharing an edge at 20.6 both land on
            // 21 and leave no gap, though a quad's size may change by a pixel.
            if (snap) p = {std::round(p.x), std::round(p.y)};
            corners[i] = p;
        }
        batcher_.AddQuad(texture, corners, q.uv, c, state_.clip);
    }
}

// The colour must already have gone through Final; applying it here as well would tint twice.
void UiPainter::AddGlyph(TextureId texture, const Rect& box, const Rect& uv, Color color,
                         Vec2 originPixels, bool snapped, float pixelScale, Vec2 boxTopLeft) {
    if (snapped) {
        batcher_.AddRect(texture, {originPixels.x + box.x, originPixels.y + box.y, box.w, box.h},
                         uv, color, state_.clip);
        return;
    }
    // Rotated or scaled: the glyph's corners go through the transform (pixels are y down).
    auto corner = [&](float x, float y) {
        // Dividing by pixelScale brings pixels back to local units, and the minus turns y up
        // again: 12 pixels down at scale 3 is 4 units below the top.
        return ToScreen({boxTopLeft.x + x / pixelScale, boxTopLeft.y - y / pixelScale});
    };
    batcher_.AddQuad(texture,
                     {corner(box.x, box.y), corner(box.xMax(), box.y),
                      corner(box.xMax(), box.yMax()), corner(box.x, box.yMax())},
                     uv, color, state_.clip);
}

void UiPainter::AddText(const TextLayoutResult& layout, Vec2 boxTopLeft, float pixelScale) {
    // AddGlyph divides by pixelScale, so zero must not get through.
    if (layout.glyphs.empty() || pixelScale <= 0) return;
    GlyphAtlas& atlas = renderer_.Text().Atlas();
    const bool snapped = IsAxisAlignedAtCanvasScale();
    Vec2 origin = ToScreen(boxTopLeft);
    // Rounded once for the whole layout, so the glyphs keep their spacing to each other.
    origin = {std::round(origin.x), std::round(origin.y)};
    for (const PlacedGlyph& placed : layout.glyphs) {
        const Color c = Final(placed.color);
        if (c.a <= 0) continue;
        const GlyphAtlas::Glyph* glyph = atlas.Find(*placed.font, placed.glyph);
        if (!glyph) continue;
        // The atlas box is relative to the pen; adding the pen makes it relative to the text box's
        // top-left corner.
        const Rect box{placed.pen.x + glyph->box.x, placed.pen.y + glyph->box.y, glyph->box.w,
                       glyph->box.h};
        AddGlyph(glyph->texture, box, glyph->uv, c, origin, snapped, pixelScale, boxTopLeft);
    }
}

void UiPainter::AddIcon(char32_t codepoint, Vec2 localCenter, int pixelSize, Color color) {
    const Color c = Final(color);
    if (c.a <= 0) return;
    Font* font = renderer_.Text().Fonts().Get(MaterialIcons::kFontFile, pixelSize);
    if (!font) return;
    const GlyphAtlas::Glyph* glyph =
        renderer_.Text().Atlas().Find(*font, font->GlyphIndex(codepoint));
    if (!glyph) return;
    // Icons sit on a square em box on the baseline: centre that box on the point.
    const float scale = state_.canvasScale;
    // Font measures are pixels and localCenter is in local units, hence the division: an advance
    // of 48 at scale 2 puts the left edge 12 units left of the centre.
    const Vec2 boxTopLeft{localCenter.x - font->Advance(codepoint) * 0.5f / scale,
                          localCenter.y + (font->Ascent() + font->Descent()) * 0.5f / scale};
    // Adding the ascent moves the glyph's box from baseline-relative to measured from the top of
    // the em box, as AddGlyph expects.
    const Rect box{glyph->box.x, font->Ascent() + glyph->box.y, glyph->box.w, glyph->box.h};
    Vec2 origin = ToScreen(boxTopLeft);
    origin = {std::round(origin.x), std::round(origin.y)};
    AddGlyph(glyph->texture, box, glyph->uv, c, origin, IsAxisAlignedAtCanvasScale(), scale,
             boxTopLeft);
}

}  // namespace tv
