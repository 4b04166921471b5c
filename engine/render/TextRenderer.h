#pragma once
// Text and icons as batched quads: owns the font cache, the glyph atlas and a layout engine,
// and turns laid-out glyphs into quads of the atlas pages.
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/DrawBatcher.h"
#include "engine/render/FontCache.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextStyle.h"

namespace tv {

class RenderDevice;

// Keeps a reference to the device: destroy it before the device.
class TextRenderer {
public:
    explicit TextRenderer(RenderDevice& device, int atlasPageSize = 1024);

    // Fonts are read from <folder>/fonts, then from the system font folders.
    void SetAssetFolder(const std::string& folder) { fonts_.SetAssetFolder(folder); }
    FontCache& Fonts() { return fonts_; }
    GlyphAtlas& Atlas() { return atlas_; }
    TextLayout& Layout() { return layout_; }

    // Lays the text out in `box` and draws it; the layout stays readable until the next call.
    const TextLayoutResult& DrawText(DrawBatcher& batcher, std::string_view text,
                                     const TextStyle& style, const Rect& box,
                                     const DrawBatcher::Clip& clip = std::nullopt);
    // Draws a kept layout with its box's top-left at `origin` (rounded to whole pixels, which
    // keeps glyphs crisp). `alpha` multiplies every glyph's own.
    void DrawLayout(DrawBatcher& batcher, const TextLayoutResult& layout, Vec2 origin,
                    const DrawBatcher::Clip& clip = std::nullopt, float alpha = 1.0f);
    // A Material icon by name, as large as fits in `rect`, centred. False for an unknown name
    // or a missing icon font.
    bool DrawIcon(DrawBatcher& batcher, std::string_view name, const Rect& rect, Color color,
                  const DrawBatcher::Clip& clip = std::nullopt);
    bool DrawIcon(DrawBatcher& batcher, char32_t codepoint, const Rect& rect, Color color,
                  const DrawBatcher::Clip& clip = std::nullopt);

private:
    FontCache fonts_;  // before the atlas: atlas entries are keyed by the fonts' addresses
    GlyphAtlas atlas_;
    TextLayout layout_;
    TextLayoutResult scratch_;
};

}  // namespace tv
