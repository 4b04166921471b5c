/*
 * Turns marked-up text into glyph positions inside a box. Layout parses the text into code points
 * and spans, resolves their direction levels, and then Build assigns fonts, shapes runs and breaks
 * lines, after which Place aligns the lines and emits glyphs. Build reads the parsed members
 * without changing them, so FitSize can repeat it at several sizes; items, runs, glyphs and lines
 * describe the latest Build only. Items, levels, glyph clusters and line bounds all count in code
 * points, which lets one index serve them all.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Font.h"
#include "engine/render/FontCache.h"

namespace tv {
namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);
constexpr float kFitSlack = 0.5f;  // half a pixel of rounding is still "fits"

// Only the plain space is a place to wrap; tabs and no-break spaces are not.
bool IsSpace(char32_t cp) {
    return cp == ' ';
}
// Spaces and control characters take room (or not) but have nothing to draw.
bool IsVisible(char32_t cp) {
    return cp > ' ' && cp != 0x7F;
}

// The share of the free room that goes before the content: a 60 pixel line centred in 100 starts
// at 20. If the content is larger the room is negative, and centring lets it stick out equally on
// both sides.
float AlignFactor(HAlign a) {
    return a == HAlign::Left ? 0.0f : a == HAlign::Center ? 0.5f : 1.0f;
}
float AlignFactor(VAlign a) {
    return a == VAlign::Top ? 0.0f : a == VAlign::Middle ? 0.5f : 1.0f;
}

}  // namespace

bool TextLayout::Build(const TextStyle& style, float scale, float maxWidth) {
    items_.clear();
    lines_.clear();
    auto sizeFor = [&](float tagSize) {
        const float size = tagSize > 0 ? tagSize * style.sizeTagScale : float(style.pixelSize);
        // Fonts come in whole pixel sizes of at least 1: 20 at a scale of 0.73 is 14.6 and becomes
        // 15.
        return std::max(1, static_cast<int>(std::lround(size * scale)));
    };
    baseFont_ = fonts_.Get(style.font, sizeFor(0));
    // Only the base font is required. A span whose bold or resized font is not available falls
    // back to the regular face and then to this one.
    if (!baseFont_) return false;
    for (const RichSpan& span : spans_) {
        const int size = sizeFor(span.size);
        const Font* font = span.bold ? fonts_.Get(style.boldFont, size) : nullptr;
        if (!font) font = fonts_.Get(style.font, size);
        if (!font) font = baseFont_;
        for (std::size_t i = span.begin; i < span.end; ++i) {
            const char32_t cp = codepoints_[i];
            const Font* face = font;
            // Spaces and controls stay in the text's face: its spaces are the ones it means.
            if (IsVisible(cp) && !font->HasGlyph(cp)) {
                if (const Font* fallback = fonts_.FallbackFor(*font, cp)) face = fallback;
            }
            // Exactly one item per code point, in order, so items_[i] matches codepoints_[i] and
            // levels_[i]. Position and advance start at 0, which the summing in ShapeRuns relies
            // on.
            items_.push_back({cp, face, span.color, 0.0f, 0.0f});
        }
    }
    // Advances must be known before lines can be broken.
    ShapeRuns();
    BreakLines(maxWidth);
    return true;
}

void TextLayout::ShapeRuns() {
    runs_.clear();
    glyphs_.clear();
    // Controls (line breaks) end a run and take no room.
    for (std::size_t begin = 0; begin < items_.size();) {
        if (items_[begin].codepoint < ' ') {
            ++begin;
            continue;
        }
        const Item& first = items_[begin];
        const std::uint8_t level = levels_[begin];
        std::size_t end = begin + 1;
        // A change of font or direction needs separate shaping. Colour splits a run too, because a
        // glyph takes the colour of a single item and one joined across the change would lose the
        // other colour.
        while (end < items_.size() && items_[end].codepoint >= ' ' &&
               items_[end].font == first.font && items_[end].color == first.color &&
               levels_[end] == level)
            ++end;
        const std::size_t glyphBegin = glyphs_.size();
        shaper_.Shape(codepoints_, begin, end, *first.font, (level & 1) != 0, glyphs_);
        for (std::size_t g = glyphBegin; g < glyphs_.size(); ++g) {
            // Several glyphs may belong to one cluster, so their advances add up. When code points
            // merge into one glyph, the first carries the whole advance and the others keep 0.
            items_[glyphs_[g].cluster].advance += glyphs_[g].advance;
        }
        runs_.push_back({begin, end, glyphBegin, glyphs_.size(), level});
        begin = end;
    }
}

// Positions here follow the logical order and serve only to measure and break; PlaceLine works out
// the visual ones.
void TextLayout::BreakLines(float maxWidth) {
    std::size_t lineStart = 0, lastSpace = kNone;
    float x = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        Item& item = items_[i];
        if (item.codepoint == '\n') {
            CloseLine(lineStart, i);
            lineStart = i + 1;
            lastSpace = kNone;
            x = 0;
            continue;
        }
        item.x = x;
        // Spaces may hang past the edge; anything else starts a new line, after the last
        // space if the line has one, else right here (a word longer than the line).
        while (!IsSpace(item.codepoint) && i > lineStart && item.x + item.advance > maxWidth) {
            // With 10 pixel characters and a limit of 50, the second b of "aaa bbb" would end at
            // 60. The line closes as "aaa" without its space, and both b's shift left by 40 to 0
            // and 10. If the moved word is still too wide, the loop runs again without a space and
            // breaks at `i`; the check against lineStart leaves each such line at least one item,
            // so it ends.
            const std::size_t next = lastSpace != kNone ? lastSpace + 1 : i;
            CloseLine(lineStart, lastSpace != kNone ? lastSpace : i);
            const float shift = items_[next].x;
            for (std::size_t j = next; j <= i; ++j) items_[j].x -= shift;
            lineStart = next;
            lastSpace = kNone;
        }
        if (IsSpace(item.codepoint)) lastSpace = i;
        x = item.x + item.advance;
    }
    // Runs for empty text and after a final line break as well, so there is at least one line and
    // a trailing break adds an empty one.
    CloseLine(lineStart, items_.size());
}

void TextLayout::CloseLine(std::size_t begin, std::size_t end) {
    Line line{begin, end, 0.0f, 0, 0};
    // The width ends at the last visible item, so trailing spaces do not affect alignment or
    // fitting. A line of spaces alone has width 0.
    for (std::size_t j = end; j > begin; --j) {
        const Item& item = items_[j - 1];
        if (IsVisible(item.codepoint)) {
            line.width = item.x + item.advance;
            break;
        }
    }
    for (std::size_t j = begin; j < end; ++j) {
        line.ascent = std::max(line.ascent, items_[j].font->Ascent());
        line.lineSkip = std::max(line.lineSkip, items_[j].font->LineSkip());
    }
    if (begin == end) {  // an empty line is as tall as the font of its line break
        const Font* font = end < items_.size() ? items_[end].font : baseFont_;
        line.ascent = font->Ascent();
        line.lineSkip = font->LineSkip();
    }
    lines_.push_back(line);
}

float TextLayout::TotalHeight(float lineSpacing) const {
    float height = 0;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        // Spacing applies between lines and not below the last: three lines of 20 at 1.5 give 30 +
        // 30 + 20 = 80.
        height += lines_[i].lineSkip * (i + 1 < lines_.size() ? lineSpacing : 1.0f);
    }
    return height;
}

float TextLayout::WidestLine() const {
    float widest = 0;
    for (const Line& line : lines_) widest = std::max(widest, line.width);
    return widest;
}

// Returns the largest size found to fit by halving the range, taking it that sizes below a fitting
// one fit too. With a minimum of 10 and a size of 40 it tries 40, then 24. If nothing fits, the
// minimum is returned although it overflows. The lines left behind belong to the last size tried,
// so the caller must Build again.
int TextLayout::FitSize(const TextStyle& style, Vec2 box) {
    const float maxWidth = style.wrap ? box.x : kUnbounded;
    auto fits = [&](int size) {
        return Build(style, float(size) / float(style.pixelSize), maxWidth) &&
               WidestLine() <= box.x + kFitSlack &&
               TotalHeight(style.lineSpacing) <= box.y + kFitSlack;
    };
    int low = std::max(1, std::min(style.bestFitMinSize, style.pixelSize));
    int high = style.pixelSize, best = low;
    if (fits(high)) return high;
    --high;
    while (low <= high) {
        const int middle = (low + high) / 2;
        if (fits(middle)) {
            best = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return best;
}

void TextLayout::Place(const TextStyle& style, Vec2 box, TextLayoutResult& out) const {
    std::size_t kept = lines_.size();
    if (style.verticalOverflow == VerticalOverflow::Truncate) {
        float bottom = 0;
        for (kept = 0; kept < lines_.size(); ++kept) {
            // A line is kept if its own bottom fits, and the gap after it is added only then. In a
            // box of 50, lines of 20 at spacing 1.5 end at 20, 50 and 80, so two are kept. The
            // count can be 0.
            bottom += lines_[kept].lineSkip;
            if (bottom > box.y + kFitSlack) break;
            bottom += lines_[kept].lineSkip * (style.lineSpacing - 1.0f);
        }
    }
    float height = 0, widest = 0;
    for (std::size_t i = 0; i < kept; ++i) {
        height += lines_[i].lineSkip * (i + 1 < kept ? style.lineSpacing : 1.0f);
        widest = std::max(widest, lines_[i].width);
    }
    out.size = {widest, height};
    out.lineCount = static_cast<int>(kept);
    out.truncated = kept < lines_.size();

    float top = std::round((box.y - height) * AlignFactor(style.vAlign));
    for (std::size_t l = 0; l < kept; ++l) {
        const Line& line = lines_[l];
        const float left = std::round((box.x - line.width) * AlignFactor(style.hAlign));
        PlaceLine(line, left, top + static_cast<float>(line.ascent), out);
        top += line.lineSkip * style.lineSpacing;
    }
}

void TextLayout::PlaceLine(const Line& line, float left, float baseline,
                           TextLayoutResult& out) const {
    // Spaces at the end of a line hang past its edge and are not placed.
    std::size_t end = line.end;
    while (end > line.begin && !IsVisible(items_[end - 1].codepoint)) --end;
    segmentRuns_.clear();
    segmentLevels_.clear();
    for (std::size_t r = 0; r < runs_.size(); ++r) {
        // Runs are shaped before lines are broken, so a wrapped run belongs to several lines; the
        // cluster test below picks out this line's glyphs.
        if (runs_[r].end <= line.begin || runs_[r].begin >= end) continue;
        segmentRuns_.push_back(r);
        segmentLevels_.push_back(runs_[r].level);
    }
    BidiLevels::Reorder(segmentLevels_, order_);
    float x = 0;
    for (std::size_t s : order_) {
        const Run& run = runs_[segmentRuns_[s]];
        // A right-to-left run's glyphs already come in visual order.
        for (std::size_t g = run.glyphBegin; g < run.glyphEnd; ++g) {
            const ShapedGlyph& glyph = glyphs_[g];
            if (glyph.cluster < line.begin || glyph.cluster >= end) continue;
            const Item& item = items_[glyph.cluster];
            if (IsVisible(item.codepoint)) {
                // Whole pixels keep every glyph as crisp as the atlas holds it.
                const Vec2 pen{left + std::round(x + glyph.xOffset),
                               baseline - std::round(glyph.yOffset)};
                out.glyphs.push_back(
                    {item.font, glyph.glyph, item.codepoint, pen, item.color, glyph.cluster});
            }
            // Invisible items still move the pen, which is how spaces between words get their
            // room.
            x += glyph.advance;
        }
    }
}

void TextLayout::Layout(std::string_view text, const TextStyle& style, Vec2 box,
                        TextLayoutResult& out) {
    // Cleared before the early returns, so a failed layout reads as empty and not as the previous
    // result.
    out.glyphs.clear();
    out.size = {};
    out.lineCount = 0;
    out.truncated = false;
    out.pixelSize = 0;
    // The size is a divisor below and in FitSize.
    if (style.pixelSize < 1) return;
    RichText::Parse(text, style.color, style.richText, codepoints_, spans_);
    BidiLevels::Resolve(codepoints_, levels_);
    const int size = style.bestFit ? FitSize(style, box) : style.pixelSize;
    if (!Build(style, float(size) / float(style.pixelSize), style.wrap ? box.x : kUnbounded))
        return;
    out.pixelSize = size;
    Place(style, box, out);
}

Vec2 TextLayout::PreferredSize(std::string_view text, const TextStyle& style, float wrapWidth) {
    if (style.pixelSize < 1) return {};
    RichText::Parse(text, style.color, style.richText, codepoints_, spans_);
    BidiLevels::Resolve(codepoints_, levels_);
    // Measures at the style's full size, ignoring best fit, and overwrites the same working
    // members as Layout.
    if (!Build(style, 1.0f, wrapWidth)) return {};
    return {WidestLine(), TotalHeight(style.lineSpacing)};
}

}  // namespace tv
