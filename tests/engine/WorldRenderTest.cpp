// The world drawn headless on a real device: a reviewed reference picture, read-back at the end
// of the frame, the dynamic picture's partial uploads, the pixelation pass and the filtered
// copy into a render texture. Regenerate the reference with TILVANE_UPDATE_REFS=1 (and look at
// it) when a change of look is intended.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FrameSteps.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/DrawBatcher.h"
#include "engine/render/GeometrySink.h"
#include "engine/render/RenderDevice.h"
#include "engine/world/Camera.h"
#include "engine/world/DynamicPicture.h"
#include "engine/world/ParticleBurst.h"
#include "engine/world/RenderTexture.h"
#include "engine/world/ScreenCapture.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"
#include "engine/world/WorldRenderer.h"
#include "support/ReferencePicture.h"

namespace tv {
namespace {

constexpr int kWidth = 160, kHeight = 240;
constexpr int kTolerance = 6;  // per channel: room for rounding, not for a changed picture

class WorldRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        auto made = RenderDevice::CreateHeadless(kWidth, kHeight);
        ASSERT_TRUE(made.ok()) << made.error();
        device = std::move(*made);
        Assets::SetRoot(TILVANE_ASSET_DIR);
        Assets::Bind(device.get());
        Time::Reset();
        world = std::make_unique<World>();
        World::SetCurrent(world.get());
        GameObject* camObj = world->Create("Main Camera");
        camObj->SetTag(Camera::kMainTag);
        camObj->SetPosition({0, 0, -10});
        camera = camObj->AddComponent<Camera>();
        camera->orthographicSize = 3;  // 40 pixels per unit
        camera->backgroundColor = Color::FromBytes(230, 236, 244);
    }
    void TearDown() override {
        world.reset();  // cameras and pictures go before the device
        World::SetCurrent(nullptr);
        Assets::Unbind();
        device.reset();
    }
    SpriteRenderer* MakeSprite(const char* sprite, Vec3 at, Color color, int order = 0) {
        GameObject* o = world->Create(sprite);
        o->SetPosition(at);
        auto* r = o->AddComponent<SpriteRenderer>();
        r->sprite = Assets::Sprite(sprite);
        r->color = color;
        r->sortingOrder = order;
        return r;
    }
    void Frame(float dt = 1.0f / 60) {
        FrameHooks hooks;
        hooks.draw = [this] {
            device->BeginFrame(Color::Black());
            WorldRenderer::Draw(*device, batcher);
            ScreenCapture::ServeRequests();
        };
        FrameSteps::Run(*world, dt, hooks);
    }
    // The pixel at (x, y) counted from the bottom left, as ScreenCapture takes rectangles.
    Rgba8 PixelAt(int x, int y) {
        const PixelBuffer p = ScreenCapture::ReadPixels(*device, {float(x), float(y), 1, 1});
        return {p.rgba[0], p.rgba[1], p.rgba[2], p.rgba[3]};
    }

    std::unique_ptr<RenderDevice> device;
    std::unique_ptr<World> world;
    Camera* camera = nullptr;
    DrawBatcher batcher;
};

TEST_F(WorldRenderTest, SceneMatchesTheReviewedPicture) {
    // A row of faces with their outlines, a cell number over a face, and a burst.
    const char* faces[] = {"CellSquare", "CellCircle", "CellTriangle", "CellPolygon"};
    const char* borders[] = {"CellSquareBorder", "CellCircleBorder", "CellTriangleBorder",
                             "CellPolygonBorder"};
    const Color colors[] = {Color::FromBytes(239, 83, 80), Color::FromBytes(66, 165, 245),
                            Color::FromBytes(102, 187, 106), Color::FromBytes(255, 202, 40)};
    for (int i = 0; i < 4; ++i) {
        const Vec3 at{-1.5f + float(i), 1.5f, 0};
        MakeSprite(faces[i], at, colors[i], -1);
        MakeSprite(borders[i], at, Color::Black(), 0);
    }
    SpriteRenderer* big = MakeSprite("CellSquare", {-0.5f, -0.5f}, Color::FromBytes(224, 224, 224));
    big->gameObject()->SetLocalScale({2, 2, 1});
    GameObject* label = world->Create("Text");
    label->SetPosition({-0.5f, -0.5f, 0});
    auto* text = label->AddComponent<TextMesh>();
    text->text = "12";
    text->characterSize = 1.2f;
    text->sortingOrder = 1;
    GameObject* fx = world->Create("ColorBlastFX");
    fx->SetPosition({1, -1.5f, 0});
    auto* burst = fx->AddComponent<ParticleBurst>();
    burst->seed = 3;
    burst->count = 10;
    burst->size = 0.3f;
    burst->sprite = Assets::Sprite("ParticleCircle");
    burst->SetStartColor(Color::FromBytes(171, 71, 188));
    Frame();      // the burst emits
    Frame(0.1f);  // and flies for a tenth of a second

    EXPECT_TRUE(test::MatchesReference(*device, "world", kTolerance));
}

TEST_F(WorldRenderTest, ALabelIsCentredOnItsObjectAndSkippedWhenTooSmallToRead) {
    GameObject* o = world->Create("Text");
    o->SetPosition({1, -1, 0});  // pixels (120, 160) from the top left
    auto* label = o->AddComponent<TextMesh>();
    label->text = std::string(1, '7');  // not = "7": a false GCC 12 -Wrestrict in release
    label->characterSize = 0.5f;        // 20 pixels: drawn at exactly its raster size
    struct Box : GeometrySink {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        void DrawGeometry(TextureId, std::span<const Vertex> v, std::span<const std::int32_t>,
                          const std::optional<Rect>&) override {
            for (const Vertex& p : v) {
                x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
                y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
            }
        }
    } box;
    EXPECT_EQ(WorldRenderer::Submit(*camera, {kWidth, kHeight}, batcher, Assets::Text()).quads, 1u);
    batcher.Flush(box);
    EXPECT_NEAR((box.x0 + box.x1) / 2, 120, 2);
    EXPECT_NEAR((box.y0 + box.y1) / 2, 160, 3);
    EXPECT_NEAR(box.y1 - box.y0, 20 * 0.72f, 2) << "a digit is about the font's cap height";
    EXPECT_EQ(box.x0, std::round(box.x0)) << "exact-size text lands on whole pixels";

    label->characterSize = 0.09f;  // 3.6 pixels
    EXPECT_EQ(WorldRenderer::Submit(*camera, {kWidth, kHeight}, batcher, Assets::Text()).quads, 0u);
}

// Reads the screen at the end of its frame from a timed sequence, as thumbnails do.
class EndOfFrameReader : public BehaviourT<EndOfFrameReader> {
public:
    PixelBuffer seen;
    void Start() override { StartCoroutine(Read()); }
    Task Read() {
        co_await EndOfFrame();
        seen = ScreenCapture::ReadPixels({60, 100, 40, 40});
    }
};

TEST_F(WorldRenderTest, ReadBackAtTheEndOfTheFrameSeesTheDrawnColour) {
    MakeSprite("CellSquare", {0, 0}, Color::FromBytes(200, 30, 60));  // pixels 60..100 x 100..140
    auto* reader = world->Create("Reader")->AddComponent<EndOfFrameReader>();
    PixelBuffer requested;
    ScreenCapture::RequestPixels({50, 90, 20, 20},
                                 [&](PixelBuffer p) { requested = std::move(p); });
    Frame();

    ASSERT_EQ(reader->seen.width, 40);
    ASSERT_EQ(reader->seen.height, 40);
    for (std::size_t i = 0; i < reader->seen.rgba.size(); i += 4) {
        ASSERT_EQ(reader->seen.rgba[i], 200) << "pixel " << i / 4;
        ASSERT_EQ(reader->seen.rgba[i + 1], 30);
        ASSERT_EQ(reader->seen.rgba[i + 2], 60);
    }
    // The request straddles the square's lower-left corner: its top-right quarter is the
    // square, the rest the background; rows come top first.
    ASSERT_EQ(requested.width, 20);
    EXPECT_EQ(requested.rgba[(0 * 20 + 19) * 4], 200) << "top right";
    EXPECT_EQ(requested.rgba[(19 * 20 + 0) * 4], 230) << "bottom left";
    EXPECT_EQ(ScreenCapture::PendingRequests(), 0u);

    // Part of the rectangle off the screen comes back transparent, at the requested size.
    const PixelBuffer edge = ScreenCapture::ReadPixels(*device, {-10, 0, 20, 1});
    ASSERT_EQ(edge.width, 20);
    EXPECT_EQ(edge.rgba[3], 0);
    EXPECT_EQ(edge.rgba[15 * 4 + 3], 255);
}

TEST_F(WorldRenderTest, DynamicPictureUploadsOnlyWhatChanged) {
    DynamicPicture picture(6, 4, Color::White());
    GameObject* o = world->Create("Picture");
    o->SetLocalScale({0.5f, 0.5f, 1});  // 20 pixels per picture pixel
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = &picture.GetSprite();
    Frame();
    EXPECT_FALSE(picture.HasPendingChanges()) << "the draw pass uploaded the new texture";

    picture.SetPixel(1, 0, Color::FromBytes(255, 0, 0));
    picture.SetPixel(3, 1, Color::FromBytes(0, 0, 255));
    picture.SetPixel(5, 3, Color::White());  // unchanged: no upload for it
    // Pixel (x, y) from the bottom is texture row 3 - y: rows 2..3, columns 1..3.
    EXPECT_EQ(picture.Upload(*device), (PixelRect{1, 2, 3, 2}));
    EXPECT_EQ(picture.Upload(*device), PixelRect{}) << "nothing left to send";

    Frame();
    // The picture spans x 20..140, y 80..160 of the screen (from the bottom).
    EXPECT_EQ(PixelAt(20 + 1 * 20 + 10, 80 + 0 * 20 + 10), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(20 + 3 * 20 + 10, 80 + 1 * 20 + 10), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(PixelAt(20 + 0 * 20 + 10, 80 + 0 * 20 + 10), (Rgba8{255, 255, 255, 255}));
}

TEST_F(WorldRenderTest, PixelationMakesUniformBlocks) {
    // Cells of alternating colours, 10 pixels wide, so an 8-pixel block mixes two of them
    // unless the pass averages nothing and takes one.
    for (int i = -8; i < 8; ++i) {
        SpriteRenderer* r = MakeSprite("CellSquare", {i * 0.25f + 0.125f, 0},
                                       i % 2 ? Color::Black() : Color::White());
        r->gameObject()->SetLocalScale({0.25f, 6, 1});
    }
    camera->pixelation.enabled = true;
    camera->pixelation.SetInt("_PixelSize", 8);
    Frame();
    const PixelBuffer all = ScreenCapture::ReadPixels(*device, {0, 0, kWidth, kHeight});
    int mixed = 0;
    for (int by = 0; by < kHeight / 8; ++by)
        for (int bx = 0; bx < kWidth / 8; ++bx) {
            const std::size_t first = (std::size_t(by * 8) * kWidth + std::size_t(bx * 8)) * 4;
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x) {
                    const std::size_t i =
                        (std::size_t(by * 8 + y) * kWidth + std::size_t(bx * 8 + x)) * 4;
                    if (all.rgba[i] != all.rgba[first]) ++mixed;
                }
        }
    EXPECT_EQ(mixed, 0);
    // The density form: 24 blocks over 240 pixels is the same 10-pixel block as _PixelSize 10.
    camera->pixelation.SetInt("_PixelSize", 0);
    camera->pixelation.SetInt("_PixelDensity", 24);
    EXPECT_EQ(camera->pixelation.PassFor({kWidth, kHeight}).pixelSize, 10);
}

TEST_F(WorldRenderTest, RenderTextureBlitAveragesWhenItShrinks) {
    // 4 x 4 checker of black and white shrunk to 2 x 2: every pixel comes out mid-grey.
    std::vector<std::uint8_t> checker;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const std::uint8_t v = (x + y) % 2 ? 255 : 0;
            checker.insert(checker.end(), {v, v, v, 255});
        }
    RenderTexture small(2, 2);
    ASSERT_TRUE(small.IsValid());
    small.BlitPixels(4, 4, checker);
    const std::vector<std::uint8_t> out = small.ReadPixels();
    ASSERT_EQ(out.size(), 16u);
    for (std::size_t i = 0; i < out.size(); i += 4) {
        EXPECT_NEAR(out[i], 128, 8) << "pixel " << i / 4;
        EXPECT_EQ(out[i + 3], 255);
    }
}

TEST_F(WorldRenderTest, ACameraWithATargetDrawsThereAndLeavesTheScreenAlone) {
    RenderTexture target(20, 30);
    camera->targetTexture = &target;
    camera->backgroundColor = Color::FromBytes(10, 200, 10);
    Frame();
    const std::vector<std::uint8_t> inside = target.ReadPixels();
    ASSERT_EQ(inside.size(), 20u * 30 * 4);
    EXPECT_EQ(inside[1], 200);
    EXPECT_EQ(PixelAt(5, 5), (Rgba8{0, 0, 0, 255})) << "the screen keeps the frame's clear";
    camera->targetTexture = nullptr;
}

}  // namespace
}  // namespace tv
