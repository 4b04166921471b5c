#pragma once
// Sets UTF-8 text, with optional rich-text tags, into a box: picks a face for every code point
// (the style's, or a fallback face for scripts it lacks), shapes runs of one face, style and
// direction, breaks lines at the shaped widths, puts mixed-direction lines in visual order,
// aligns them, and returns where every glyph goes. Alignment is the box's, in either direction:
// the layout around a label is not mirrored for right-to-left text, so a label stays beside
// the icon it was placed next to. It only measures fonts; drawing
// the glyphs from the atlas is the TextRenderer's part, so a layout can be kept and drawn again
// while the text is unchanged.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/BidiLevels.h"
#include "engine/render/RichText.h"
#include "engine/render/TextShaper.h"
#include "engine/render/TextStyle.h"

namespace tv {

class Font;
class FontCache;

struct PlacedGlyph {
    const Font* font = nullptr;
    std::uint32_t glyph = 0;  // the font's glyph index, as shaping chose it
    char32_t codepoint = 0;   // the first code point the glyph stands for
    Vec2 pen;                 // on the baseline, relative to the box's top-left corner
    Color color;
    std::size_t index = 0;  // position of that code point in the text (tags not counted)
};

struct TextLayoutResult {
    std::vector<PlacedGlyph> glyphs;  // visible glyphs only, in reading order
    Vec2 size;                        // the set text's extent: widest line, total height
    int pixelSize = 0;                // the base size used (smaller than asked after best fit)
    int lineCount = 0;
    bool truncated = false;  // lines were dropped at the bottom
};

class TextLayout {
public:
    static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

    explicit TextLayout(FontCache& fonts) : fonts_(fonts) {}

    // Lays the text out in a box of `box` pixels, reusing `out`'s storage.
    void Layout(std::string_view text, const TextStyle& style, Vec2 box, TextLayoutResult& out);
    // The size the text wants: unwrapped, or wrapped at `wrapWidth`.
    Vec2 PreferredSize(std::string_view text, const TextStyle& style, float wrapWidth = kUnbounded);

private:
    // One per code point, in logical order; its advance is the shaped width of its cluster.
    struct Item {
        char32_t codepoint;
        const Font* font;
        Color color;
        float x;
        float advance;
    };
    // Code points [begin, end) shaped together: one face, colour and level.
    struct Run {
        std::size_t begin, end;
        std::size_t glyphBegin, glyphEnd;
        std::uint8_t level;
    };
    struct Line {
        std::size_t begin, end;  // item range
        float width;
        int ascent, lineSkip;
    };

    // Sets every code point at `scale` times its size and breaks lines at `maxWidth`.
    bool Build(const TextStyle& style, float scale, float maxWidth);
    void ShapeRuns();
    void PlaceLine(const Line& line, float left, float baseline, TextLayoutResult& out) const;
    void BreakLines(float maxWidth);
    void CloseLine(std::size_t begin, std::size_t end);
    float TotalHeight(float lineSpacing) const;
    float WidestLine() const;
    int FitSize(const TextStyle& style, Vec2 box);
    void Place(const TextStyle& style, Vec2 box, TextLayoutResult& out) const;

    FontCache& fonts_;
    const Font* baseFont_ = nullptr;
    std::u32string codepoints_;
    std::vector<RichSpan> spans_;
    std::vector<Item> items_;
    std::vector<Line> lines_;
    std::vector<std::uint8_t> levels_;  // bidirectional level of each code point
    std::vector<Run> runs_;
    std::vector<ShapedGlyph> glyphs_;
    TextShaper shaper_;
    // Scratch for placing one line, kept to avoid allocating per line.
    mutable std::vector<std::size_t> segmentRuns_, order_;
    mutable std::vector<std::uint8_t> segmentLevels_;
};

}  // namespace tv
