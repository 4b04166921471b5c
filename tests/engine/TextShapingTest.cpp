// Shaped text: kerning from the face's GPOS table, Arabic letters joined and set right to left
// from the fallback face, numbers and Latin words inside Arabic kept left to right, and the
// bidirectional levels behind that order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/render/BidiLevels.h"
#include "engine/render/Font.h"
#include "engine/render/FontCache.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Utf8.h"

namespace tv {
namespace {

class TextShapingTest : public ::testing::Test {
protected:
    void SetUp() override {
        fonts.SetAssetFolder(TILVANE_ASSET_DIR);
        regular = fonts.Get("Roboto-Regular.ttf", style.pixelSize);
        ASSERT_NE(regular, nullptr);
        style.wrap = false;
    }
    const PlacedGlyph& GlyphOf(char32_t codepoint) {
        auto it = std::find_if(result.glyphs.begin(), result.glyphs.end(),
                               [&](const PlacedGlyph& g) { return g.codepoint == codepoint; });
        EXPECT_NE(it, result.glyphs.end())
            << "no glyph for U+" << std::hex << std::uint32_t(codepoint);
        return it == result.glyphs.end() ? result.glyphs.front() : *it;
    }
    FontCache fonts;
    TextStyle style;
    const Font* regular = nullptr;
    TextLayout layout{fonts};
    TextLayoutResult result;
};

TEST_F(TextShapingTest, KerningPairsSitCloserThanTheirAdvances) {
    for (const char* pair : {"AV", "To", "VA"}) {
        const float apart =
            regular->Advance(char32_t(pair[0])) + regular->Advance(char32_t(pair[1]));
        EXPECT_LT(layout.PreferredSize(pair, style).x, apart - 1) << pair;
    }
    // A pair without kerning keeps the plain sum, so widths are not merely scaled down.
    EXPECT_FLOAT_EQ(layout.PreferredSize("nn", style).x, 2 * regular->Advance(U'n'));
}

TEST_F(TextShapingTest, ArabicJoinsFromTheFallbackFaceAndReadsRightToLeft) {
    const std::string word = "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85";  // seen lam alef meem
    layout.Layout(word, style, {1000, 100}, result);
    ASSERT_FALSE(result.glyphs.empty());
    for (const PlacedGlyph& g : result.glyphs) {
        EXPECT_NE(g.font->Path().find("NotoSansArabic"), std::string::npos) << g.font->Path();
        EXPECT_NE(g.glyph, 0u) << "no missing-glyph boxes";
    }
    // The first letter takes its initial, joined form, not the form it has alone.
    const PlacedGlyph& seen = GlyphOf(U'\u0633');
    EXPECT_NE(seen.glyph, seen.font->GlyphIndex(U'\u0633'));
    // Logical order runs from the right edge to the left.
    EXPECT_GT(seen.pen.x, GlyphOf(U'\u0645').pen.x);
    // Alone, the same letter is drawn in its isolated form.
    layout.Layout("\xD8\xB3", style, {1000, 100}, result);
    ASSERT_EQ(result.glyphs.size(), 1u);
    EXPECT_EQ(result.glyphs[0].glyph, result.glyphs[0].font->GlyphIndex(U'\u0633'));
}

TEST_F(TextShapingTest, NumbersAndLatinWordsInsideArabicKeepTheirOrder) {
    // "alef-lam" then " 45% Tilvane": the paragraph reads right to left, its number and its
    // Latin word left to right, each to the left of what came before it.
    layout.Layout("\xD8\xA7\xD9\x84 45% Tilvane", style, {1000, 100}, result);
    const float alef = GlyphOf(U'\u0627').pen.x;
    const float four = GlyphOf(U'4').pen.x, five = GlyphOf(U'5').pen.x;
    const float percent = GlyphOf(U'%').pen.x;
    const float t = GlyphOf(U'T').pen.x, e = GlyphOf(U'e').pen.x;
    EXPECT_LT(four, five);
    EXPECT_LT(five, percent);
    EXPECT_LT(percent, alef) << "the number follows the Arabic word, to its left";
    EXPECT_LT(t, e);
    EXPECT_LT(e, four) << "the Latin word comes last, leftmost";
}

TEST_F(TextShapingTest, RightToLeftLinesWrapInReadingOrder) {
    // Three Arabic words on two lines: the first line holds the first words, set from the
    // right, and the last word starts the second line.
    const std::string word = "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85";
    const float one = layout.PreferredSize(word, style).x;
    style.wrap = true;
    style.hAlign = HAlign::Right;
    layout.Layout(word + " " + word + " \xD9\x86", style, {2 * one + 20, 400}, result);
    ASSERT_EQ(result.lineCount, 2);
    const PlacedGlyph& first = result.glyphs.front();
    for (const PlacedGlyph& g : result.glyphs) {
        if (g.index == 0) {
            EXPECT_EQ(g.pen.y, first.pen.y) << "the first word is on line one";
        }
        if (g.codepoint == U'\u0646') {
            EXPECT_GT(g.pen.y, first.pen.y) << "the last on line two";
        }
    }
    float rightmost = 0;
    for (const PlacedGlyph& g : result.glyphs)
        if (g.pen.y == first.pen.y) rightmost = std::max(rightmost, g.pen.x);
    const auto firstLetter = std::find_if(result.glyphs.begin(), result.glyphs.end(),
                                          [](const PlacedGlyph& g) { return g.index == 0; });
    ASSERT_NE(firstLetter, result.glyphs.end());
    EXPECT_EQ(firstLetter->pen.x, rightmost) << "the line starts at its right end";
}

TEST(BidiLevelsTest, ResolvesTheLevelsOfMixedText) {
    struct Case {
        std::u32string text;
        std::string levels;  // one digit a code point
    };
    const std::vector<Case> cases = {
        {U"abc 12", "000000"},
        {U"\u0633\u0644 ab", "11122"},      // a space between the two takes the paragraph's
        {U"\u0633 12% \u0644", "1122211"},  // a number with its sign inside Arabic
        {U"ab \u0633 cd", "0001000"},       // neutrals between Latin letters are Latin
        {U"\u0633\nab", "1100"},            // each line has its own direction
        {U"\u0633 1.5", "11222"},           // a separator between digits is a digit
    };
    std::vector<std::uint8_t> levels;
    for (const Case& c : cases) {
        BidiLevels::Resolve(c.text, levels);
        std::string got;
        for (std::uint8_t l : levels) got += char('0' + l);
        EXPECT_EQ(got, c.levels) << c.levels;
    }
}

TEST(BidiLevelsTest, ReordersRunsByLevel) {
    struct Case {
        std::vector<std::uint8_t> levels;
        std::vector<std::size_t> order;
    };
    const std::vector<Case> cases = {
        {{0, 0, 0}, {0, 1, 2}},
        {{1, 1, 1}, {2, 1, 0}},
        {{1, 2, 2, 1}, {3, 1, 2, 0}},  // a number inside right-to-left text stays in order
        {{0, 1, 1, 0}, {0, 2, 1, 3}},
    };
    std::vector<std::size_t> order;
    for (const Case& c : cases) {
        BidiLevels::Reorder(c.levels, order);
        EXPECT_EQ(order, c.order);
    }
}

}  // namespace
}  // namespace tv
