// Text and icons drawn headless through the glyph atlas and read back.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/DrawBatcher.h"
#include "engine/render/Font.h"
#include "engine/render/MaterialIcons.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/TextRenderer.h"

namespace tv {
namespace {

// Draws text and icons into a small headless device and judges them by the pixels read back and by
// the atlas's glyph and page counts. DrawText and DrawIcon add to the batcher, so a test that
// looks at pixels has to call Flush before Ink or ReadPixels. Tests that only count glyphs or
// pages need no flush, as the counts change while the text is being drawn. The last test leaves
// the fixture out and checks the icon table straight against the font file.
class TextDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads this variable when its video part starts, so it has to be set before the
        // device is made. The final 1 replaces a value already in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        auto made = RenderDevice::CreateHeadless(200, 100);
        ASSERT_TRUE(made.ok()) << made.error();
        device = std::move(made).value();
        text = std::make_unique<TextRenderer>(*device);
        text->SetAssetFolder(TILVANE_ASSET_DIR);
        device->BeginFrame(Color::Black());
    }
    // The bounding box of pixels whose red channel is lit, or w = 0 if none.
    PixelRect Ink(const PixelRect& area) {
        const std::vector<std::uint8_t> px = device->ReadPixels(area);
        // The box starts inside out, so the first lit pixel sets all four sides and x1 stays at -1
        // when no pixel is lit.
        int x0 = area.w, y0 = area.h, x1 = -1, y1 = -1;
        for (int y = 0; y < area.h; ++y) {
            for (int x = 0; x < area.w; ++x) {
                if (px[(y * area.w + x) * 4] < 64) continue;
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
        }
        if (x1 < 0) return {};
        // Both ends are inclusive, hence the + 1: lit columns 3 to 7 are 5 wide. Adding the area's
        // origin turns the box back into device coordinates.
        return {area.x + x0, area.y + y0, x1 - x0 + 1, y1 - y0 + 1};
    }
    // Members are destroyed in reverse order, so the text renderer goes before the device it was
    // built on.
    std::unique_ptr<RenderDevice> device;
    std::unique_ptr<TextRenderer> text;
    DrawBatcher batcher;
};

TEST_F(TextDrawTest, TextAndIconsInkTheirBoxesInOneDrawCall) {
    TextStyle style;
    style.pixelSize = 24;
    style.color = Color(1, 0, 0);
    style.hAlign = HAlign::Center;
    const TextLayoutResult& laid = text->DrawText(batcher, "Hello", style, {10, 10, 120, 40});
    EXPECT_EQ(laid.glyphs.size(), 5u);
    ASSERT_TRUE(text->DrawIcon(batcher, "star", {150, 20, 40, 40}, Color(1, 0, 0)));
    batcher.Flush(*device);
    EXPECT_EQ(device->DrawCallCount(), 1);  // glyphs and icon share the atlas page

    const PixelRect word = Ink({0, 0, 140, 100});
    ASSERT_GT(word.w, 0);
    EXPECT_GE(word.x, 10);
    EXPECT_LE(word.x + word.w, 130);
    EXPECT_GE(word.y, 10);
    EXPECT_LE(word.y + word.h, 10 + 24 + 8);
    // Centred: equal room left and right, within a pixel or two of glyph side bearings.
    EXPECT_NEAR(word.x - 10, 130 - (word.x + word.w), 3);
    // Index 1 is the green channel, which pure red over black leaves at zero.
    EXPECT_EQ(device->ReadPixels({word.x, word.y, 1, 1}).at(1), 0);  // drawn in its colour

    // The search starts at x = 140, past the word's rectangle that ends at 130, so the letters
    // cannot widen the star's box.
    const PixelRect star = Ink({140, 0, 60, 100});
    ASSERT_GT(star.w, 0);
    EXPECT_GE(star.x, 150);
    EXPECT_LE(star.x + star.w, 190);
    EXPECT_NEAR(star.x + star.w * 0.5, 170, 2);  // centred in its rectangle
    EXPECT_NEAR(star.y + star.h * 0.5, 40, 2);
    EXPECT_GT(star.w, 28);  // sized to the rectangle, not to some default

    EXPECT_FALSE(text->DrawIcon(batcher, "no_such_icon", {0, 0, 20, 20}, Color::White()));
}

TEST_F(TextDrawTest, GlyphsAreRasterisedOnceAndKept) {
    TextStyle style;
    text->DrawText(batcher, "abcabc", style, {0, 0, 200, 50});
    const std::size_t glyphs = text->Atlas().GlyphCount();
    // Six letters but three distinct ones, so a repeat within one string adds nothing either.
    EXPECT_EQ(glyphs, 3u);
    text->DrawText(batcher, "cab", style, {0, 50, 200, 50});
    EXPECT_EQ(text->Atlas().GlyphCount(), glyphs);
    style.pixelSize = 20;  // another size is another glyph
    text->DrawText(batcher, "a", style, {0, 0, 200, 50});
    EXPECT_EQ(text->Atlas().GlyphCount(), glyphs + 1);
    EXPECT_EQ(text->Atlas().PageCount(), 1u);
}

TEST_F(TextDrawTest, FullAtlasPagesOpenNewOnesAndHugeGlyphsGetTheirOwn) {
    TextRenderer small(*device, 64);
    small.SetAssetFolder(TILVANE_ASSET_DIR);
    TextStyle style;
    style.pixelSize = 30;
    style.color = Color(1, 0, 0);
    // The rectangle is far wider than the device to give the letters one long line; only the atlas
    // pages matter here, not what is visible.
    small.DrawText(batcher, "ABCDEFGHIJKLMNOP", style, {0, 0, 2000, 50});
    EXPECT_GT(small.Atlas().PageCount(), 1u);
    style.pixelSize = 90;  // a glyph taller than a page
    const std::size_t before = small.Atlas().PageCount();
    // Drops the queued letters, so that the ink measured below comes from the W alone.
    batcher.Clear();
    small.DrawText(batcher, "W", style, {0, 0, 200, 100});
    EXPECT_EQ(small.Atlas().PageCount(), before + 1);
    batcher.Flush(*device);
    EXPECT_GT(Ink({0, 0, 200, 100}).w, 40);
}

TEST(TextIconTableTest, EveryNamedIconIsInTheIconFont) {
    FontCache fonts;
    fonts.SetAssetFolder(TILVANE_ASSET_DIR);
    Font* icons = fonts.Get(MaterialIcons::kFontFile, 24);
    ASSERT_NE(icons, nullptr);
    for (const MaterialIcons::Entry& entry : MaterialIcons::All()) {
        EXPECT_TRUE(icons->HasGlyph(entry.codepoint)) << entry.name;
        // A font can map a code point to an empty glyph, so the bitmap's width is checked as well.
        EXPECT_GT(icons->Rasterize(icons->GlyphIndex(entry.codepoint)).width, 0) << entry.name;
    }
    EXPECT_EQ(MaterialIcons::Codepoint("settings"), U'\uE8B8');
    EXPECT_EQ(MaterialIcons::Codepoint("Settings"), std::nullopt);
}

}  // namespace
}  // namespace tv
