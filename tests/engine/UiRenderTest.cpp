// A small screen of widgets drawn headless through the UI renderer and compared with a reviewed
// picture, plus the few pixels whose colour states a rule (switch on or off, gray copy, clip).
// Regenerate the picture with TILVANE_UPDATE_REFS=1, and look at it, when the look changes on
// purpose.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/FrameSteps.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/DrawBatcher.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Grayscale.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedPanel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/ReferencePicture.h"

namespace tv {
namespace {

// Builds a screen of widgets, draws it into a headless device and checks single pixels and then
// the whole frame against a stored picture. SetUp makes the device, the text renderer and the UI
// renderer in that order, because the later ones are built from the earlier. A test fills the
// world, calls Draw, and only then reads pixels, since screen rectangles and colours are settled
// by the layout and drawing done there. Positions are in screen pixels with y growing upward, and
// At turns them into device rows. Sizes given to widgets are canvas units, two to a pixel at this
// window size.
constexpr int kWidth = 540, kHeight = 960;  // the default window: half the reference layout
constexpr int kTolerance = 6;  // per channel: room for rounding, not for a changed picture

// An 8 x 8 pixel picture in four colours, drawn big with nearest sampling.
TextureId MakePicture(RenderDevice& device) {
    // Indexed by quarter: top-left, top-right, bottom-left, bottom-right. The tests rely on the
    // first one, coral, being top-left.
    const Rgba8 colours[4] = {
        {255, 111, 97, 255}, {76, 175, 130, 255}, {66, 133, 244, 255}, {255, 202, 40, 255}};
    // Rows are appended from the top down, four bytes a pixel, so the vector ends at 8 * 8 * 4 =
    // 256 bytes, as the texture size requires.
    std::vector<std::uint8_t> px;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            // Integer division picks the quarter: x = 5, y = 2 gives 1 + 2 * 0 = 1 (top-right),
            // and x = 2, y = 6 gives 0 + 2 * 1 = 2 (bottom-left).
            const Rgba8 c = colours[(x / 4) + 2 * (y / 4)];
            // The four centre texels are fully transparent but keep their quarter's colour, so the
            // picture also shows whether alpha survives drawing and the gray copy.
            const bool hole = (x == 3 || x == 4) && (y == 3 || y == 4);
            px.insert(px.end(), {c.r, c.g, c.b, std::uint8_t(hole ? 0 : 255)});
        }
    return device.CreateTexture(8, 8, px, Filter::Nearest);
}

// Adds a strip that lays its children out side by side, centred. It is created with width 0 and
// relies on the parent column to widen it; only the height is the caller's to choose.
RectTransform* Row(GameObject* parent, const char* name, float height) {
    RectTransform* row = Ui::Object(parent, name, {0, height});
    auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->spacing = 40;
    group->childAlignment = TextAnchor::MiddleCenter;
    return row;
}

class UiRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before the device is made: SDL reads the variable when its video side starts,
        // and the dummy driver needs no display.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        auto made = RenderDevice::CreateHeadless(kWidth, kHeight);
        // A fatal assertion leaves SetUp here, before the value is taken from a failed result.
        // TearDown still runs then, with text and ui null, which reset accepts.
        ASSERT_TRUE(made.ok()) << made.error();
        device = std::move(made).value();
        text = std::make_unique<TextRenderer>(*device);
        text->SetAssetFolder(TILVANE_ASSET_DIR);
        ui = std::make_unique<UiRenderer>(*device, *text);
        Time::Reset();
        World::SetCurrent(&world);
        // The same size as the device, so that one screen pixel is one device pixel and At can use
        // screen rectangles directly.
        Screen::Set(kWidth, kHeight);
    }
    void TearDown() override {
        // The objects go first, while the renderers still exist. Then ui goes before text, because
        // it was built on a reference to it; the device outlives both and goes with the fixture.
        world.DestroyAll();
        World::SetCurrent(nullptr);
        ui.reset();
        text.reset();
    }

    void Build() {
        GameObject* canvas = Ui::Canvas(world, "Canvas")->gameObject();
        Ui::Panel(canvas, "Background", Theme::Background);
        Text* title = Ui::Label(canvas, "Title", "Tilvane", Theme::TitleSize, Theme::Ink);
        title->bold = true;
        Ui::Pin(title->rectTransform(), TextAnchor::UpperCenter, {0, -60}, {900, 100});

        RoundedPanel* card = Ui::Card(canvas, "Card", {960, 1560});
        Ui::Pin(card->rectTransform(), TextAnchor::UpperCenter, {0, -200}, {960, 1560});
        auto* column = card->gameObject()->AddComponent<VerticalLayoutGroup>();
        column->padding = {60, 60, 60, 60};
        column->spacing = 44;
        // The rows below are created with width 0; the column gives them the card's width less its
        // padding, 960 - 60 - 60 = 840 units.
        column->childControlWidth = true;
        column->childForceExpandWidth = true;
        GameObject* c = card->gameObject();

        Text* rich = Ui::Label(c, "Rich",
                               "Paint <color=#FF6F61>every cell</color> by its number. "
                               "<b>Bold</b> and <size=32>small</size> words wrap as well.",
                               Theme::BodySize, Theme::Ink, TextAnchor::UpperLeft);
        rich->rectTransform()->sizeDelta.y = 130;

        RectTransform* icons = Row(c, "Icons", 120);
        Ui::IconButton(icons->gameObject(), "Palette", "palette", 120, Ui::Secondary);
        Ui::IconButton(icons->gameObject(), "Settings", "settings", 120, Ui::Plain);
        Ui::IconButton(icons->gameObject(), "Share", "share", 120, Ui::Primary);

        RectTransform* switches = Row(c, "Switches", 100);
        Text* music = Ui::Label(switches->gameObject(), "Music", "Music", Theme::BodySize,
                                Theme::Ink, TextAnchor::MiddleRight);
        music->rectTransform()->sizeDelta = {200, 80};
        // The two switches differ only in their starting state, and both are kept so that the test
        // can sample their tracks.
        on = Ui::Toggle(switches->gameObject(), "MusicOn", true);
        Text* sound = Ui::Label(switches->gameObject(), "Sound", "Sound", Theme::BodySize,
                                Theme::Ink, TextAnchor::MiddleRight);
        sound->rectTransform()->sizeDelta = {200, 80};
        off = Ui::Toggle(switches->gameObject(), "SoundOn", false);

        Ui::Slider(c, "Density", 0, 1, 0.35f, 600);

        RectTransform* gauges = Row(c, "Gauges", 240);
        GameObject* g = gauges->gameObject();
        // The gauge is three discs stacked in creation order: the full track, the accent sector
        // over it, and a smaller disc in the card's colour. What stays visible is a ring (200 -
        // 150) / 2 = 25 units thick.
        RectTransform* ring = Ui::Object(g, "Gauge", {200, 200});
        auto* track = ring->gameObject()->AddComponent<Image>();
        track->shape = Image::Shape::Circle;
        track->color = Theme::Track;
        auto* fill = Ui::Image(ring->gameObject(), "Fill", {}, {200, 200}, Theme::Accent);
        fill->shape = Image::Shape::Circle;
        fill->type = Image::Type::Filled;
        fill->fillMethod = Image::FillMethod::Radial360;
        // The fill method decides what an origin number means, so the enum for a full circle is
        // the one to cast here. The sector starts at the top and covers 0.62 of the turn, matching
        // the label.
        fill->fillOrigin = int(Image::Origin360::Top);
        fill->fillAmount = 0.62f;
        auto* hole = Ui::Image(ring->gameObject(), "Hole", {}, {150, 150}, Theme::Card);
        hole->shape = Image::Shape::Circle;
        Ui::Label(ring->gameObject(), "Percent", "62%", 40, Theme::Ink)
            ->rectTransform()
            ->sizeDelta = {150, 60};
        // One texture serves both images, so any difference between them on screen comes from the
        // Grayscale component alone.
        const TextureId pictureTexture = MakePicture(*device);
        Sprite picture;
        picture.texture = pictureTexture;
        picture.pixelSize = {8, 8};
        colour = Ui::Image(g, "Colour", picture, {200, 200});
        gray = Ui::Image(g, "Gray", picture, {200, 200});
        gray->gameObject()->AddComponent<Grayscale>();

        RectTransform* progress = Ui::Object(c, "Progress", {0, 36});
        auto* bar = progress->gameObject()->AddComponent<RoundedPanel>();
        bar->color = Theme::Track;
        // Half of the bar's height of 36, which makes the ends semicircles. The done part uses the
        // same radius so that its left end follows the track's.
        bar->radius = 18;
        auto* done = Ui::Card(progress->gameObject(), "Done", {0, 0}, Theme::Success, 18);
        done->shadowAlpha = 0;
        // The card was created with size 0 and takes its size from the bar. Its rectangle covers
        // the whole bar, and fillAmount cuts what is drawn.
        Ui::Stretch(done->rectTransform());
        done->type = Image::Type::Filled;
        done->fillAmount = 0.45f;

        RectTransform* buttons = Row(c, "Buttons", Theme::ButtonHeight);
        Ui::Button(buttons->gameObject(), "Play", "Play", {360, Theme::ButtonHeight});
        Ui::Button(buttons->gameObject(), "Locked", "Locked", {360, Theme::ButtonHeight},
                   Ui::Secondary)
            ->interactable = false;

        Ui::InputField(c, "Name", "Your name", {0, 120});

        // A clipped list: rows below the view's edge must not show.
        Ui::ScrollParts list = Ui::ScrollView(c, "List", false, true);
        // Four rows of 120 need at least 480 units, more than twice this height, so there is
        // content to clip.
        list.object->GetComponent<RectTransform>()->sizeDelta = {0, 230};
        for (int i = 0; i < 4; ++i)
            Ui::Card(list.content->gameObject(), "Row", {700, 120}, Theme::AccentSoft, 24)
                ->shadowAlpha = 0;
        listRect = list.object->GetComponent<RectTransform>();
    }

    // Runs frames, brings the layout up to date and draws the world into a cleared frame. The
    // batcher only collects what the renderer emits, so Flush has to come before any pixel is
    // read.
    void Draw() {
        for (int i = 0; i < 2; ++i) FrameSteps::Run(world, 0.5f, {});  // starts, then settle
        Canvas::ForceUpdateCanvases();
        device->BeginFrame(Color::Black());
        DrawBatcher batcher;
        UiRenderer::Draw(batcher);
        batcher.Flush(*device);
    }

    // Reads one pixel given from the bottom-left. Device rows count from the top, so y = 0 becomes
    // row 959 and y = 959 becomes row 0. Fractions are cut off, and a read that does not give four
    // bytes yields a default colour.
    Rgba8 At(Vec2 bottomLeftPixel) {
        const auto p = device->ReadPixels(
            {int(bottomLeftPixel.x), kHeight - 1 - int(bottomLeftPixel.y), 1, 1});
        return p.size() == 4 ? Rgba8{p[0], p[1], p[2], p[3]} : Rgba8{};
    }
    // Valid only after a layout pass, so call it after Draw.
    Vec2 Centre(Component* c) {
        return c->gameObject()->GetComponent<RectTransform>()->ScreenRect().Center();
    }

    World world;
    std::unique_ptr<RenderDevice> device;
    std::unique_ptr<TextRenderer> text;
    std::unique_ptr<UiRenderer> ui;
    // These point into the world, which owns the objects; they are not to be used once TearDown
    // has destroyed them.
    Toggle *on = nullptr, *off = nullptr;
    Image *colour = nullptr, *gray = nullptr;
    RectTransform* listRect = nullptr;
};

TEST_F(UiRenderTest, WidgetsMatchTheReviewedPicture) {
    Build();
    Draw();

    // Rules that hold whatever the exact look: the on switch is coral, the off one is not, the
    // gray copy is gray where the colour picture is colourful, and the list is clipped.
    const Rgba8 onTrack = At(Centre(on) + Vec2{-30, 0});
    EXPECT_GT(onTrack.r, 200);
    EXPECT_LT(onTrack.g, 150);
    const Rgba8 offTrack = At(Centre(off) + Vec2{30, 0});
    EXPECT_NEAR(offTrack.r, offTrack.g, 16);
    // The picture is 200 units, or 100 pixels, wide, so this is the middle of a 50-pixel quarter.
    // The transparent centre reaches only 12.5 pixels from the middle and is not touched.
    const Vec2 quarter{-25, 25};  // inside the picture's top-left (coral) quarter
    const Rgba8 c = At(Centre(colour) + quarter), g = At(Centre(gray) + quarter);
    EXPECT_EQ(c, (Rgba8{255, 111, 97, 255}));
    EXPECT_EQ(g.r, g.g);
    EXPECT_EQ(g.g, g.b);
    // Weighted brightness of coral: 152460 / 1000, cut to 152. The tolerance of 1 leaves the
    // rounding of the gray copy open.
    EXPECT_NEAR(g.r, (299 * 255 + 587 * 111 + 114 * 97) / 1000, 1);
    const Rect list = listRect->ScreenRect();
    // y grows upward, so both points lie below the view, 3 and 40 pixels down. They are compared
    // with each other, which keeps the check independent of the theme's colours.
    EXPECT_EQ(At({list.Center().x, list.y - 3}), At({list.Center().x, list.y - 40}))
        << "nothing of the list shows below its view";

    EXPECT_TRUE(test::MatchesReference(*device, "ui", kTolerance));
}

// A gray copy made from pixels the caller holds looks exactly like one read back from the
// device, and it is the one drawn.
TEST_F(UiRenderTest, AGrayCopyMadeFromPixelsMatchesTheReadBackOne) {
    GameObject* canvas = Ui::Canvas(world, "Canvas")->gameObject();
    Ui::Panel(canvas, "Background", Theme::Background);
    Sprite given, readBack;
    given.pixelSize = readBack.pixelSize = {8, 8};
    given.texture = MakePicture(*device);
    readBack.texture = MakePicture(*device);
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < 8 * 8; ++i) {
        // No channel wraps in the cast: over i = 0 to 63 red ends at 252 and green at 255 - 189 =
        // 66, while blue is reduced explicitly, 441 % 256 = 185 at the end.
        const Rgba8 c{std::uint8_t(i * 4), std::uint8_t(255 - i * 3), std::uint8_t(i * 7 % 256),
                      255};
        pixels.insert(pixels.end(), {c.r, c.g, c.b, c.a});
    }
    // The given copy comes from other pixels than the texture's, so the test sees which is drawn.
    ui->AddGrayscaleFrom(given.texture, 8, 8, pixels);
    // Nothing has been drawn yet, so this one copy can only be the one handed over above.
    EXPECT_EQ(ui->GrayscaleCopyCount(), 1u);
    Image* a = Ui::Image(canvas, "Given", given, {400, 400});
    Ui::Pin(a->rectTransform(), TextAnchor::UpperLeft, {40, -40}, {400, 400});
    a->gameObject()->AddComponent<Grayscale>();
    Image* b = Ui::Image(canvas, "ReadBack", readBack, {400, 400});
    Ui::Pin(b->rectTransform(), TextAnchor::UpperRight, {-40, -40}, {400, 400});
    b->gameObject()->AddComponent<Grayscale>();
    Draw();
    EXPECT_EQ(ui->GrayscaleCopyCount(), 2u) << "only the second was read back";

    // Samples the middle of a texel, with y counted from the picture's top as in the pixel data.
    // The image is 200 pixels wide, so texel (0, 0) is read 12.5 pixels in from the left and down
    // from yMax.
    auto texel = [&](Image* image, int x, int y) {
        const Rect r = image->rectTransform()->ScreenRect();
        return At({r.x + (x + 0.5f) * r.w / 8, r.yMax() - (y + 0.5f) * r.h / 8});
    };
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const int i = (y * 8 + x) * 4;
            // Adding 500 rounds to the nearest whole number. Pixel 1 is (4, 252, 7): the sum is
            // 149918, which gives 150 and not the 149 of plain division.
            const int luma =
                (299 * pixels[i] + 587 * pixels[i + 1] + 114 * pixels[i + 2] + 500) / 1000;
            const Rgba8 g = texel(a, x, y);
            // An exact match, also at the four centre texels: the texture is transparent there and
            // the given pixels are opaque, so alpha must come from the copy as well.
            EXPECT_EQ(g, (Rgba8{std::uint8_t(luma), std::uint8_t(luma), std::uint8_t(luma), 255}))
                << x << "," << y;
        }
    // The read-back copy follows the same rule: its top-left quarter is coral (255, 111, 97).
    const Rgba8 coral = texel(b, 0, 0);
    // (152460 + 500) / 1000 = 152.
    const int want = (299 * 255 + 587 * 111 + 114 * 97 + 500) / 1000;
    EXPECT_EQ(coral, (Rgba8{std::uint8_t(want), std::uint8_t(want), std::uint8_t(want), 255}));
}

}  // namespace
}  // namespace tv
