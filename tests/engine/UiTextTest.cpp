// Labels: rich-text tags and sizes in canvas units, alignment in the rectangle, preferred
// sizes for layout, and a layout that follows changes of the text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/DrawBatcher.h"
#include "engine/render/Font.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRenderer.h"

namespace tv {
namespace {

// Lays labels out on a headless half-scale canvas and checks the resulting glyphs, positions and
// preferred sizes. A test creates or changes a label, has the canvas updated through Draw or
// directly, and then reads the last layout or the rectangle. Layout results are in pixels while
// label sizes and preferred sizes are in canvas units, so expected values are converted by the
// scale of 0.5. The world, the renderers and the screen size are set up anew for each test.
class UiTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        auto made = RenderDevice::CreateHeadless(540, 960);
        // Leaves SetUp before a failed result is unwrapped; TearDown then meets null renderers,
        // which reset accepts.
        ASSERT_TRUE(made.ok()) << made.error();
        device = std::move(made).value();
        text = std::make_unique<TextRenderer>(*device);
        text->SetAssetFolder(TILVANE_ASSET_DIR);
        ui = std::make_unique<UiRenderer>(*device, *text);
        World::SetCurrent(&world);
        Screen::Set(540, 960);  // canvas scale 0.5
        canvas = Ui::Canvas(world, "Canvas")->gameObject();
    }
    void TearDown() override {
        // Labels are destroyed while the renderers still exist, and ui goes before the text
        // renderer it refers to.
        world.DestroyAll();
        World::SetCurrent(nullptr);
        ui.reset();
        text.reset();
    }
    // Updates the layout before drawing, so that a change made to a label just before the call is
    // already in the glyphs read afterwards.
    void Draw() {
        Canvas::ForceUpdateCanvases();
        device->BeginFrame(Color::White());
        DrawBatcher batcher;
        UiRenderer::Draw(batcher);
        batcher.Flush(*device);
    }

    World world;
    std::unique_ptr<RenderDevice> device;
    std::unique_ptr<TextRenderer> text;
    std::unique_ptr<UiRenderer> ui;
    GameObject* canvas = nullptr;
};

TEST_F(UiTextTest, TagsColourAndSizeInCanvasUnits) {
    Text* label =
        Ui::Label(canvas, "Label", "<color=#00FF00>Go</color> <b>on</b> <size=80>up</size>", 40,
                  Color::Black(), TextAnchor::UpperLeft);
    label->rectTransform()->sizeDelta = {1000, 200};
    Draw();
    const TextLayoutResult& layout = label->LastLayout();
    EXPECT_EQ(layout.pixelSize, 20) << "40 canvas units at half scale";
    // The glyphs in order are G, o, o, n, u, p, so indices 0 and 1 are the coloured word, 2 and 3
    // the bold one, 4 and 5 the large one.
    ASSERT_EQ(layout.glyphs.size(), 6u) << "tags are not drawn; spaces have no ink";
    const Color green(0, 1, 0);
    EXPECT_EQ(layout.glyphs[0].color, green);
    EXPECT_EQ(layout.glyphs[1].color, green);
    EXPECT_EQ(layout.glyphs[2].color, Color::Black());
    EXPECT_NE(layout.glyphs[2].font->Path(), layout.glyphs[0].font->Path()) << "bold face";
    // 80 units * 0.5 = 40 pixels, while the untagged size of 40 units gives 20.
    EXPECT_EQ(layout.glyphs[4].font->PixelSize(), 40) << "<size=80> is in canvas units too";
    EXPECT_EQ(layout.glyphs[0].font->PixelSize(), 20);
    // A copy of the path, because the label is laid out again below and the glyphs read here are
    // then out of date.
    const std::string regular = layout.glyphs[0].font->Path();

    label->text = "Go";
    Draw();
    EXPECT_EQ(label->LastLayout().glyphs.size(), 2u) << "a changed text is laid out again";
    // The flag on the whole label must change the face just as the tag did for one word.
    label->bold = true;
    Draw();
    EXPECT_NE(label->LastLayout().glyphs[0].font->Path(), regular);
}

TEST_F(UiTextTest, AlignmentPlacesTheTextInItsRectangle) {
    struct Case {
        TextAnchor anchor;
        float x, y;  // where the text's extent starts in the box, as fractions of the room left
    };
    const Case cases[] = {{TextAnchor::UpperLeft, 0, 0},
                          {TextAnchor::MiddleCenter, 0.5f, 0.5f},
                          {TextAnchor::LowerRight, 1, 1}};
    for (const Case& c : cases) {
        Text* label = Ui::Label(canvas, "Label", "Align me", 40, Color::Black(), c.anchor);
        label->rectTransform()->sizeDelta = {800, 300};
        Draw();
        const TextLayoutResult& layout = label->LastLayout();
        // The 800 x 300 units of the label at half scale.
        const Vec2 box{400, 150};  // pixels
        const float left = layout.glyphs.front().pen.x;
        // The room left over is shared out by the fraction: a text 100 pixels wide and centred
        // would start at (400 - 100) * 0.5 = 150.
        EXPECT_NEAR(left, (box.x - layout.size.x) * c.x, 2.0f) << int(c.anchor);
        // The pen sits on the baseline and y grows downward here, so taking off the ascent gives
        // the top of the line.
        const float top = layout.glyphs.front().pen.y - layout.glyphs.front().font->Ascent();
        EXPECT_NEAR(top, (box.y - layout.size.y) * c.y, 2.0f) << int(c.anchor);
        // Removed at once, so that the next case is laid out and drawn without this label.
        world.DestroyImmediate(label->gameObject());
    }
}

TEST_F(UiTextTest, PreferredSizeIsInCanvasUnitsAndFollowsTheWidth) {
    Text* label = Ui::Label(canvas, "Label", "A sentence long enough to wrap in a narrow box", 40,
                            Color::Black(), TextAnchor::UpperLeft);
    Canvas::ForceUpdateCanvases();
    const float wide = label->PreferredWidth();
    Screen::Set(1080, 1920);  // scale 1: the same label, the same size in canvas units
    Canvas::ForceUpdateCanvases();
    const float full = label->PreferredWidth();
    // Not exact: the glyphs are measured at 20 pixels first and at 40 now, and their widths need
    // not scale evenly.
    EXPECT_NEAR(full, wide, wide * 0.03f);

    // One unit of slack keeps the text on a single line even if the measured width is rounded.
    label->rectTransform()->sizeDelta.x = full + 1;
    const float oneLine = label->PreferredHeight();
    // A third of the width needs at least three lines, so the height must pass 2.5 lines with some
    // margin.
    label->rectTransform()->sizeDelta.x = full / 3;
    EXPECT_GT(label->PreferredHeight(), 2.5f * oneLine);
    label->wrap = false;
    // Without wrapping the narrow width no longer matters, and the height is that of one line
    // again.
    EXPECT_NEAR(label->PreferredHeight(), oneLine, 0.5f);

    // A fitted label grows to its wrapped height in the layout pass.
    label->wrap = true;
    label->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    // The fitter acts during layout, so the rectangle has its new height only after this pass.
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(label->rectTransform()->GetRect().h, label->PreferredHeight(), 0.01f);
    EXPECT_GT(label->rectTransform()->GetRect().h, 2.5f * oneLine);
}

}  // namespace
}  // namespace tv
