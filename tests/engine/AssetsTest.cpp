// The asset registry: caching by name, the warning for unknown names, pictures from files, the
// procedural shapes, run-time sprites.
#include "engine/assets/Assets.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/assets/ShapeSprites.h"
#include "engine/render/RenderDevice.h"
#include "platform/Log.h"

namespace tv {
namespace {

// Gives each test its own headless device with the asset registry bound to it. The registry is
// reached through static calls, so whatever a test loads has to be dropped again in TearDown.
class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the device is made, because SDL reads the variable when its video starts. The
        // last argument replaces a value already in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        auto made = RenderDevice::CreateHeadless(64, 64);
        // A failure here leaves SetUp before the result is dereferenced, and GoogleTest then skips
        // the test body.
        ASSERT_TRUE(made.ok()) << made.error();
        device = std::move(*made);
        Assets::SetRoot(TILVANE_ASSET_DIR);
        Assets::Bind(device.get());
    }
    void TearDown() override {
        // Unbind comes before the reset: the registry works through a plain pointer to the device
        // and frees its textures there. One test has already unbound by this point, so a second
        // Unbind has to be harmless.
        Assets::Unbind();
        device.reset();
    }
    std::unique_ptr<RenderDevice> device;
};

TEST_F(AssetsTest, LoadsOnceAndHandsOutTheSamePointer) {
    const Sprite* level = Assets::Sprite("levels/Level1");
    ASSERT_TRUE(level->IsValid());
    EXPECT_EQ(Assets::Sprite("levels/Level1"), level);
    EXPECT_EQ(Assets::Texture("levels/Level1"), level->texture);
    const PixelBuffer* picture = Assets::Picture("levels/Level1");
    ASSERT_NE(picture, nullptr);
    // The sprite, the decoded picture and the texture on the device must agree on the size, so all
    // three are compared.
    EXPECT_EQ(level->pixelSize, (IntSize{picture->width, picture->height}));
    EXPECT_EQ(device->TextureSize(level->texture), level->pixelSize);

    const Sprite* circle = Assets::Sprite("CellCircle");
    EXPECT_TRUE(circle->IsValid());
    EXPECT_EQ(Assets::Sprite("CellCircle"), circle);
    EXPECT_EQ(Assets::Sprite("CellSquareBorder")->texture, circle->texture)
        << "every shape shares one texture, so a board of shapes is one draw call";
}

TEST_F(AssetsTest, AnUnknownNameWarnsOnceAndGivesTheInvalidSprite) {
    // The capture starts before the first lookup, as that is the one expected to warn.
    LogCapture log;
    const Sprite* missing = Assets::Sprite("levels/NoSuchLevel");
    ASSERT_NE(missing, nullptr);
    EXPECT_FALSE(missing->IsValid());
    EXPECT_FALSE(Assets::Sprite("levels/NoSuchLevel")->IsValid());
    EXPECT_FALSE(Assets::Texture("levels/NoSuchLevel"));
    // Three lookups of the name, two as a sprite and one as a texture, add up to a single warning.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("levels/NoSuchLevel"));
}

TEST_F(AssetsTest, RunTimeSpritesReplaceTheirTextureAndKeepTheirAddress) {
    // 2 x 3 pixels of 4 bytes each, 24 bytes in all.
    const std::vector<std::uint8_t> red(2 * 3 * 4, 200);
    const Sprite* first = Assets::SpriteFromImage("Image_photo", 2, 3, red);
    ASSERT_TRUE(first->IsValid());
    // The id is copied now because the second call changes the very sprite that first points to.
    const TextureId oldTexture = first->texture;
    const std::vector<std::uint8_t> bigger(5 * 5 * 4, 10);
    const Sprite* second = Assets::SpriteFromImage("Image_photo", 5, 5, bigger);
    EXPECT_EQ(second, first) << "renderers showing the name follow the new picture";
    EXPECT_EQ(second->pixelSize, (IntSize{5, 5}));
    EXPECT_FALSE(device->IsLive(oldTexture)) << "the replaced texture is freed";

    LogCapture log;
    // The 24 bytes of red fall short of the 4 * 4 * 4 = 64 that this size needs.
    EXPECT_FALSE(Assets::SpriteFromImage("Broken", 4, 4, red)->IsValid())
        << "a byte count that does not match the size is refused";
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(AssetsTest, ASamePictureSizeChangesTheTextureInPlaceSoCopiesOfTheSpriteFollow) {
    // Held by value on purpose: a pointer would follow the registry's entry and could not show
    // that an old copy stays usable.
    const Sprite copy = *Assets::SpriteFromImage("Thumbnail/Level1.png", 2, 2,
                                                 std::vector<std::uint8_t>(2 * 2 * 4, 200));
    const std::vector<std::uint8_t> blue = {0, 0, 255, 255, 0, 0, 255, 255,
                                            0, 0, 255, 255, 0, 0, 255, 255};
    const Sprite* again = Assets::SpriteFromImage("Thumbnail/Level1.png", 2, 2, blue);
    EXPECT_EQ(again->texture, copy.texture) << "a button cloned earlier keeps a live texture";

    // Drawn through the old copy, the texture shows the new pixels.
    device->Clear(Color::Black());
    // Each vertex is a position followed by its texture coordinates. The quad covers pixels 0 to 4
    // both ways and is drawn as two triangles sharing the diagonal from vertex 0 to vertex 2.
    const Vertex quad[] = {{0, 0, 0, 0}, {4, 0, 1, 0}, {4, 4, 1, 1}, {0, 4, 0, 1}};
    const std::int32_t indices[] = {0, 1, 2, 0, 2, 3};
    device->DrawGeometry(copy.texture, quad, indices, std::nullopt);
    // One pixel at (1, 1), inside the quad and away from its border, so 4 bytes come back.
    const std::vector<std::uint8_t> shown = device->ReadPixels({1, 1, 1, 1});
    ASSERT_EQ(shown.size(), 4u);
    // The two channels rule out both failures: the old picture would give a red of 200, and a quad
    // that drew nothing would leave the blue at 0.
    EXPECT_EQ(shown[0], 0);
    EXPECT_EQ(shown[2], 255);
}

TEST_F(AssetsTest, UnbindFreesEveryTextureItMade) {
    // Counted after SetUp has bound the registry, so only growth caused by the three loads below
    // matters.
    const std::size_t before = device->TextureCount();
    Assets::Sprite("levels/Level2");
    Assets::Sprite("CellPolygon");
    Assets::SpriteFromImage("Pic", 1, 1, std::vector<std::uint8_t>(4, 255));
    EXPECT_GT(device->TextureCount(), before);
    Assets::Unbind();
    EXPECT_EQ(Assets::Device(), nullptr);
    EXPECT_LE(device->TextureCount(), before);
}

// Coverage of the shape pictures at telling points of their 64 x 64 square (y down).
TEST(ShapeSpritesTest, ShapesAndOutlinesCoverWhereTheyShould) {
    // One sample: which shape cell to ask, the point in its square, and the expected share of ink
    // there, from 0 for empty to 1 for solid.
    struct Case {
        const char* what;
        int cell;
        Vec2 at;
        float coverage;
    };
    const std::vector<Case> cases = {
        {"square corner", 0, {0.5f, 0.5f}, 1},     {"circle centre", 1, {32, 32}, 1},
        {"circle corner", 1, {2, 2}, 0},           {"triangle middle", 2, {32, 40}, 1},
        {"triangle top corner", 2, {4, 6}, 0},     {"hexagon centre", 3, {32, 32}, 1},
        {"hexagon side corner", 3, {2, 2}, 0},     {"square outline edge", 4, {1, 32}, 1},
        {"square outline inside", 4, {32, 32}, 0}, {"circle outline on the ring", 5, {32, 2.5f}, 1},
        {"circle outline centre", 5, {32, 32}, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ShapeSprites::Coverage(c.cell, c.at), c.coverage, 0.01f) << c.what;

    // The padding repeats the edge, so a square's texture is opaque right up to its uv edge.
    const std::vector<std::uint8_t> pixels = ShapeSprites::GeneratePixels();
    // Index 3 is the fourth byte of the first pixel, its alpha.
    EXPECT_EQ(pixels[3], 255) << "top-left padding pixel of the square";
}

}  // namespace
}  // namespace tv
