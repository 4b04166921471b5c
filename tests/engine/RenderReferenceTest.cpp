// A small screen drawn headless and compared with a reviewed picture. Regenerate the picture
// with TILVANE_UPDATE_REFS=1 (and look at it) when a change of look is intended.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/DrawBatcher.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/ShapeAtlas.h"
#include "engine/render/TextRenderer.h"
#include "support/ReferencePicture.h"

namespace tv {
namespace {

constexpr int kWidth = 240, kHeight = 320;
constexpr int kTolerance = 6;  // per channel: room for rounding, not for a changed picture

void DrawScene(RenderDevice& device, DrawBatcher& batcher) {
    ShapeAtlas shapes(device);
    TextRenderer text(device);
    text.SetAssetFolder(TILVANE_ASSET_DIR);
    device.BeginFrame(Color::FromBytes(238, 241, 247));

    // A card with a soft shadow, a title, wrapped rich text and a round badge.
    shapes.DrawRoundedRect(batcher, {14, 18, 212, 150}, 22, Color(0, 0, 0, 0.12f));
    shapes.DrawRoundedRect(batcher, {12, 14, 212, 150}, 22, Color::White());
    shapes.DrawCircle(batcher, {196, 40}, 16, Color::FromBytes(255, 112, 67));
    TextStyle title;
    title.font = "Roboto-Medium.ttf";
    title.pixelSize = 22;
    title.color = Color::FromBytes(33, 33, 33);
    text.DrawText(batcher, "Tilvane", title, {28, 26, 150, 30});
    TextStyle body;
    body.pixelSize = 15;
    body.color = Color::FromBytes(90, 90, 90);
    text.DrawText(batcher,
                  "Paint <color=#1E88E5>every cell</color> by its number. <b>Bold</b> and "
                  "<size=20>big</size> words wrap too. <tag> stays.",
                  body, {28, 62, 180, 100});
    TextStyle centered = body;
    centered.hAlign = HAlign::Center;
    centered.vAlign = VAlign::Middle;
    centered.color = Color::White();
    text.DrawText(batcher, "7", centered, {180, 24, 32, 32});

    // A row of icons on a tinted strip.
    shapes.DrawRoundedRect(batcher, {12, 178, 216, 44}, 12, Color::FromBytes(30, 136, 229));
    const char* icons[] = {"home", "palette", "brush", "settings", "star", "lock"};
    for (int i = 0; i < 6; ++i) {
        text.DrawIcon(batcher, icons[i], {22.0f + i * 34, 186, 28, 28}, Color::White());
    }

    // A pixel picture scaled up with nearest sampling, and a rotated quad.
    std::vector<std::uint8_t> picture;
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
            const bool on = (x + y) % 2 == 0;
            picture.insert(picture.end(), {std::uint8_t(on ? 255 : 80), std::uint8_t(on ? 200 : 60),
                                           std::uint8_t(on ? 40 : 160), 255});
        }
    }
    const TextureId pic = device.CreateTexture(6, 6, picture, Filter::Nearest);
    batcher.AddRect(pic, {20, 234, 72, 72}, DrawBatcher::kFullUv, Color::White());
    batcher.AddQuad(device.WhiteTexture(),
                    {Vec2{150, 236}, Vec2{186, 260}, Vec2{162, 296}, Vec2{126, 272}},
                    DrawBatcher::kFullUv, Color::FromBytes(67, 160, 71));
    // A clipped list: the second row is cut at the strip's bottom edge.
    const Rect strip{196, 234, 32, 60};
    shapes.DrawRect(batcher, strip, Color::FromBytes(220, 224, 232));
    for (int row = 0; row < 3; ++row) {
        shapes.DrawRoundedRect(batcher, {198, 238.0f + row * 34, 28, 28}, 6,
                               Color::FromBytes(255, 193, 7), strip);
    }
    batcher.Flush(device);
}

TEST(RenderReferenceTest, SceneMatchesTheReviewedPicture) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto made = RenderDevice::CreateHeadless(kWidth, kHeight);
    ASSERT_TRUE(made.ok()) << made.error();
    RenderDevice& device = **made;
    DrawBatcher batcher;
    DrawScene(device, batcher);

    EXPECT_TRUE(test::MatchesReference(device, "scene", kTolerance));
}

}  // namespace
}  // namespace tv
