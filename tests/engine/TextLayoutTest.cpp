// Text layout against real Roboto metrics: line breaking, alignment, rich-text runs, fitting.
// Expectations are built from the font's own shaped advances (kerning included), so they hold
// at any hinting.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Font.h"
#include "engine/render/FontCache.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextShaper.h"
#include "engine/render/Utf8.h"
#include "platform/Log.h"

namespace tv {
namespace {

// Lays out strings with real Roboto files and compares glyph positions, line counts and sizes with
// values worked out from the same font. Width shapes a string by itself to give the expected
// advances, while Glyphs and Baselines reduce a result to something easy to compare. The style and
// the result are shared by the steps of a test, so a setting changed early stays in force until it
// is set back. Each test starts with a fresh fixture.
class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        fonts.SetAssetFolder(TILVANE_ASSET_DIR);
        // Loaded at the style's initial size; a test that changes style.pixelSize can no longer
        // use this font for its expected values.
        regular = fonts.Get("Roboto-Regular.ttf", style.pixelSize);
        ASSERT_NE(regular, nullptr);
    }
    // The shaped width of the text, trailing spaces included.
    float Width(std::string_view ascii) {
        // Each byte becomes one code point, which is right for ASCII only.
        const std::u32string text(ascii.begin(), ascii.end());
        std::vector<ShapedGlyph> glyphs;
        shaper.Shape(text, 0, text.size(), *regular, false, glyphs);
        float w = 0;
        for (const ShapedGlyph& g : glyphs) w += g.advance;
        return w;
    }
    // Spaces and line breaks place no glyphs, so "aaa aaa" comes back as "aaaaaa".
    std::u32string Glyphs(const TextLayoutResult& r) {
        std::u32string out;
        for (const PlacedGlyph& g : r.glyphs) out += g.codepoint;
        return out;
    }
    // Distinct baselines in order: one per line with glyphs.
    std::vector<float> Baselines(const TextLayoutResult& r) {
        std::vector<float> out;
        for (const PlacedGlyph& g : r.glyphs) {
            if (out.empty() || out.back() != g.pen.y) out.push_back(g.pen.y);
        }
        return out;
    }
    // The layout is constructed from the font cache, so the cache has to be declared before it.
    FontCache fonts;
    TextStyle style;
    const Font* regular = nullptr;
    TextLayout layout{fonts};
    TextLayoutResult result;
    TextShaper shaper;
};

TEST_F(TextLayoutTest, WrapsAtSpacesAndInsideWordsLongerThanTheLine) {
    struct Case {
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    // One pixel more or less than two words puts the box just on either side of a fit.
    const float two = Width("aaa aaa");
    const std::vector<Case> cases = {
        {"aaa aaa aaa", two + 1, {"aaaaaa", "aaa"}},
        {"aaa aaa aaa", two - 1, {"aaa", "aaa", "aaa"}},
        {"aaa   bbb", Width("aaa  "), {"aaa", "bbb"}},  // trailing spaces may hang
        {"aaaaaaaaaa", Width("aaaa") + 1, {"aaaa", "aaaa", "aa"}},
        {"ab\n\ncd", 1000, {"ab", "cd"}},
        {"aaa bbb", 0, {"a", "a", "a", "b", "b", "b"}},  // never loops: a glyph per line
    };
    for (const Case& c : cases) {
        layout.Layout(c.text, style, {c.width, 1000}, result);
        std::vector<std::string> lines;
        // Baselines lie below the box's top at 0, so -1 differs from the first one and opens a
        // line before lines.back() is used.
        float lastY = -1;
        for (const PlacedGlyph& g : result.glyphs) {
            if (g.pen.y != lastY) lines.emplace_back();
            lastY = g.pen.y;
            lines.back() += static_cast<char>(g.codepoint);
        }
        EXPECT_EQ(lines, c.lines) << c.text << " at " << c.width;
        // At width 0 each line still holds one glyph and must stick out, so the limit is not
        // checked there.
        if (c.width > 0) {
            EXPECT_LE(result.size.x, c.width) << c.text;
        }
    }
    // The table above cannot see the blank line, which has no glyphs; the line count and the
    // height must still include it.
    layout.Layout("ab\n\ncd", style, {1000, 1000}, result);
    EXPECT_EQ(result.lineCount, 3);
    EXPECT_FLOAT_EQ(result.size.y, 3.0f * regular->LineSkip());
}

TEST_F(TextLayoutTest, AlignsEachLineInTheBox) {
    const Vec2 box{300, 200};
    const float wHi = Width("Hi"), wWide = Width("Wide one");
    struct Case {
        HAlign h;
        VAlign v;
        float firstLineX, secondLineX, top;
    };
    const float height = 2.0f * regular->LineSkip();
    const std::vector<Case> cases = {
        {HAlign::Left, VAlign::Top, 0, 0, 0},
        {HAlign::Center, VAlign::Middle, std::round((300 - wHi) / 2), std::round((300 - wWide) / 2),
         std::round((200 - height) / 2)},
        {HAlign::Right, VAlign::Bottom, std::round(300 - wHi), std::round(300 - wWide),
         200 - height},
    };
    for (const Case& c : cases) {
        style.hAlign = c.h;
        style.vAlign = c.v;
        layout.Layout("Hi\nWide one", style, box, result);
        ASSERT_FALSE(result.glyphs.empty());
        EXPECT_FLOAT_EQ(result.glyphs.front().pen.x, c.firstLineX);
        // The pen sits on the baseline, so the first line's y is the top of the text block plus
        // the ascent.
        EXPECT_FLOAT_EQ(result.glyphs.front().pen.y, c.top + regular->Ascent());
        // "Hi" takes indices 0 and 1 and the line break takes none.
        const PlacedGlyph& secondLine = result.glyphs[2];  // 'W'
        EXPECT_EQ(secondLine.codepoint, U'W');
        EXPECT_FLOAT_EQ(secondLine.pen.x, c.secondLineX);
        // The reported width is that of the widest line, not of the box.
        EXPECT_FLOAT_EQ(result.size.x, wWide);
        EXPECT_FLOAT_EQ(result.size.y, height);
    }
}

TEST_F(TextLayoutTest, RichTagsColourBoldAndSizeTheirRunsAndUnknownTagsStayText) {
    style.color = Color::Black();
    // Colours nest: closing the green run goes back to red, and only the second closing tag
    // restores the style's black. The last two hex digits are alpha, 0x80 being 128.
    layout.Layout("ab<color=red>cd<color=#00FF0080>e</color>f</color>g", style, {1000, 100},
                  result);
    ASSERT_EQ(Glyphs(result), U"abcdefg");
    const Color red = Color::FromBytes(255, 0, 0), green = Color::FromBytes(0, 255, 0, 128);
    const std::vector<Color> colors = {Color::Black(), Color::Black(), red, red, green, red,
                                       Color::Black()};
    for (std::size_t i = 0; i < colors.size(); ++i) {
        EXPECT_EQ(result.glyphs[i].color, colors[i]) << "glyph " << i;
    }

    layout.Layout("a<b>b</b>c", style, {1000, 100}, result);
    ASSERT_EQ(result.glyphs.size(), 3u);
    EXPECT_NE(result.glyphs[1].font->Path().find("Roboto-Bold"), std::string::npos);
    // The cache hands out the same Font for the same file and size, so comparing pointers is
    // enough.
    EXPECT_EQ(result.glyphs[2].font, regular);

    // A size tag makes its line as tall as the bigger font; the scale applies to tag values.
    const Font* big = fonts.Get("Roboto-Regular.ttf", 64);
    style.sizeTagScale = 2;
    // With the scale of 2, size=32 asks for 64 pixels, the size of the font loaded above.
    layout.Layout("a\n<size=32>b</size>\nc", style, {1000, 1000}, result);
    EXPECT_EQ(result.glyphs[1].font, big);
    EXPECT_FLOAT_EQ(result.size.y, 2.0f * regular->LineSkip() + big->LineSkip());
    EXPECT_FLOAT_EQ(result.glyphs[1].pen.y, regular->LineSkip() + big->Ascent());

    // Tags with an unknown name, no opening partner, a size out of range or a bad colour are kept
    // as text, so all their characters but the spaces must show up as glyphs.
    for (const char* literal : {"<i>x</i>", "</b>x", "<size=0>x", "<size=9999>x", "<color=#12>x",
                                "<color=mauve>x", "a < b > c"}) {
        layout.Layout(literal, style, {1000, 100}, result);
        std::u32string expected;
        for (char32_t cp : Utf8::Decode(literal)) {
            if (cp != ' ') expected += cp;
        }
        EXPECT_EQ(Glyphs(result), expected) << literal;
    }
    style.richText = false;
    layout.Layout("<b>x</b>", style, {1000, 100}, result);
    EXPECT_EQ(Glyphs(result), U"<b>x</b>");
}

TEST_F(TextLayoutTest, LineSpacingTruncationAndBestFit) {
    const float skip = static_cast<float>(regular->LineSkip());
    style.lineSpacing = 1.5f;
    layout.Layout("a\nb\nc", style, {100, 1000}, result);
    EXPECT_EQ(Baselines(result),
              (std::vector<float>{regular->Ascent() + 0.0f, regular->Ascent() + 1.5f * skip,
                                  regular->Ascent() + 3.0f * skip}));
    // Spacing stretches the steps between lines but not the last line: 2 * 1.5 + 1 = 4 line
    // heights.
    EXPECT_FLOAT_EQ(result.size.y, 4.0f * skip);

    style.lineSpacing = 1;
    style.verticalOverflow = VerticalOverflow::Truncate;
    // Room for two and a half lines: the third would end at 3, so it is dropped whole along with
    // the fourth.
    layout.Layout("a\nb\nc\nd", style, {100, 2.5f * skip}, result);
    EXPECT_EQ(result.lineCount, 2);
    EXPECT_TRUE(result.truncated);
    EXPECT_EQ(Glyphs(result), U"ab");

    style.verticalOverflow = VerticalOverflow::Overflow;
    style.bestFit = true;
    style.bestFitMinSize = 8;
    const std::string text = "Colour every cell by its number until the picture is done";
    const Vec2 box{160, 60};
    layout.Layout(text, style, box, result);
    EXPECT_LT(result.pixelSize, style.pixelSize);
    EXPECT_GE(result.pixelSize, 8);
    EXPECT_LE(result.size.x, box.x);
    EXPECT_LE(result.size.y, box.y);
    // One size larger would not have fitted.
    TextStyle larger = style;
    // With best fit off the size is used as given, which shows that the chosen size was the
    // largest that fits. Wrapping keeps the width in bounds, so the height is what overflows.
    larger.bestFit = false;
    larger.pixelSize = result.pixelSize + 1;
    TextLayoutResult check;
    layout.Layout(text, larger, box, check);
    EXPECT_GT(check.size.y, box.y);

    layout.Layout("Hi", style, box, result);  // already fits: keeps its size
    EXPECT_EQ(result.pixelSize, style.pixelSize);
}

TEST_F(TextLayoutTest, PreferredSizeAndUtf8Input) {
    EXPECT_EQ(layout.PreferredSize("aaa bbb", style),
              (Vec2{Width("aaa bbb"), float(regular->LineSkip())}));
    const float word = std::max(Width("aaa"), Width("bbb"));
    // The limit holds either word but not both, which forces the break. The expected width is that
    // of "bbb", so this counts on it being the wider word.
    EXPECT_EQ(layout.PreferredSize("aaa bbb", style, word + 1),
              (Vec2{Width("bbb"), 2.0f * regular->LineSkip()}));

    layout.Layout("caf\xC3\xA9 \xF0\x9F\x98\x80", style, {1000, 100}, result);
    EXPECT_EQ(Glyphs(result), U"caf\u00E9\U0001F600");
    // A broken sequence becomes one replacement character and reading goes on after it.
    layout.Layout("a\xC3(\xFF\xE2\x82", style, {1000, 100}, result);
    // C3 lacks its second byte, FF can start nothing and E2 82 ends too early: one replacement
    // each, and the "(" after C3 is not swallowed.
    EXPECT_EQ(Glyphs(result), U"a\uFFFD(\uFFFD\uFFFD");
    // Five bad bytes give two replacements, one for each sequence and not one for each byte.
    EXPECT_EQ(Utf8::Decode("\xC0\xAF\xED\xA0\x80!"), U"\uFFFD\uFFFD!");  // overlong, surrogate
}

TEST_F(TextLayoutTest, MissingFontLaysOutNothingAndSaysWhy) {
    // The capture has to exist before the layout runs, as the missing font is reported during that
    // call.
    LogCapture log;
    style.font = "NoSuchFace.ttf";
    layout.Layout("hello", style, {100, 100}, result);
    EXPECT_TRUE(result.glyphs.empty());
    EXPECT_EQ(result.pixelSize, 0);
    EXPECT_TRUE(log.Contains("NoSuchFace.ttf"));
}

}  // namespace
}  // namespace tv
