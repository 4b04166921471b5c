// What the world's draw pass hands the batcher: order, culling, sizes, the tile layer's
// visible cells, particles. A recording sink stands in for the device, so these tests look at
// the submitted quads without a rasteriser.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/FrameSteps.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/DrawBatcher.h"
#include "engine/render/GeometrySink.h"
#include "engine/world/Camera.h"
#include "engine/world/ParticleBurst.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TileLayer.h"
#include "engine/world/WorldRenderer.h"

namespace tv {
namespace {

struct Recorded {
    TextureId texture;
    std::vector<Vertex> vertices;
};

class RecordingSink : public GeometrySink {
public:
    void DrawGeometry(TextureId texture, std::span<const Vertex> vertices,
                      std::span<const std::int32_t>, const std::optional<Rect>&) override {
        for (std::size_t q = 0; q + 4 <= vertices.size(); q += 4)
            quads.push_back({texture, {vertices.begin() + q, vertices.begin() + q + 4}});
        ++runs;
    }
    std::vector<Recorded> quads;
    int runs = 0;
};

// A fake texture per test sprite: only identity matters to a recording sink.
Sprite TestSprite(std::uint32_t id, int pixels = 64, float ppu = 64) {
    Sprite s;
    s.name = "test" + std::to_string(id);
    s.texture = {id, 1};
    s.pixelSize = {pixels, pixels};
    s.pixelsPerUnit = ppu;
    return s;
}

class WorldDrawTest : public ::testing::Test {
protected:
    static constexpr IntSize kOutput{400, 800};  // 40 pixels per unit with size 10

    void SetUp() override {
        Time::Reset();
        World::SetCurrent(&world);
        GameObject* camObj = world.Create("Camera");
        camObj->SetPosition({0, 0, -10});
        camera = camObj->AddComponent<Camera>();
        camera->orthographicSize = 10;  // sees x in [-5, 5], y in [-10, 10]
    }
    void TearDown() override {
        world.DestroyAll();
        World::SetCurrent(nullptr);
    }
    SpriteRenderer* MakeSprite(const Sprite* sprite, Vec3 at, int order = 0,
                               GameObject* parent = nullptr) {
        GameObject* o = world.Create("S", parent);
        o->SetLocalPosition(at);
        auto* r = o->AddComponent<SpriteRenderer>();
        r->sprite = sprite;
        r->sortingOrder = order;
        return r;
    }
    WorldRenderer::Stats Submit() {
        sink.quads.clear();
        sink.runs = 0;
        const WorldRenderer::Stats stats = WorldRenderer::Submit(*camera, kOutput, batcher);
        batcher.Flush(sink);
        return stats;
    }
    std::vector<std::uint32_t> SubmittedTextures() const {
        std::vector<std::uint32_t> out;
        for (const Recorded& q : sink.quads) out.push_back(q.texture.index);
        return out;
    }

    World world;
    Camera* camera = nullptr;
    DrawBatcher batcher;
    RecordingSink sink;
};

TEST_F(WorldDrawTest, SortingOrderFirstThenCreationOrder) {
    const Sprite a = TestSprite(1), b = TestSprite(2), c = TestSprite(3), d = TestSprite(4);
    MakeSprite(&a, {0, 0}, 5);
    MakeSprite(&b, {0, 0}, -1);
    MakeSprite(&c, {0, 0}, 5);
    SpriteRenderer* late = MakeSprite(&d, {0, 0}, 0);
    Submit();
    EXPECT_EQ(SubmittedTextures(), (std::vector<std::uint32_t>{2, 4, 1, 3}));
    // Changing an order takes effect on the next frame, with no re-registration.
    late->sortingOrder = 9;
    Submit();
    EXPECT_EQ(SubmittedTextures(), (std::vector<std::uint32_t>{2, 1, 3, 4}));
}

TEST_F(WorldDrawTest, EqualOrdersStayInCreationOrderAfterTheRegistryWasReshuffled) {
    const Sprite s1 = TestSprite(1), s2 = TestSprite(2), s3 = TestSprite(3), s4 = TestSprite(4);
    MakeSprite(&s1, {0, 0});
    SpriteRenderer* doomed = MakeSprite(&s2, {0, 0});
    MakeSprite(&s3, {0, 0});
    MakeSprite(&s4, {0, 0});
    world.DestroyImmediate(doomed->gameObject());  // the registry fills the hole with the last
    Submit();
    EXPECT_EQ(SubmittedTextures(), (std::vector<std::uint32_t>{1, 3, 4}));
}

TEST_F(WorldDrawTest, OnlyShownSpritesInViewAreSubmitted) {
    const Sprite s = TestSprite(1);
    MakeSprite(&s, {0, 0});                                  // inside
    MakeSprite(&s, {5.4f, 0});                               // half over the right edge
    MakeSprite(&s, {7, 0});                                  // outside
    MakeSprite(&s, {0, -11});                                // outside, below
    MakeSprite(&s, {1, 1})->SetEnabled(false);               // hidden
    MakeSprite(&s, {2, 2})->gameObject()->SetActive(false);  // inactive object
    MakeSprite(&s, {3, 3})->color = Color::Clear();          // fully transparent
    MakeSprite(nullptr, {0, 1});                             // no sprite
    const WorldRenderer::Stats stats = Submit();
    EXPECT_EQ(stats.quads, 2u);
    EXPECT_EQ(sink.quads.size(), 2u);
    EXPECT_EQ(sink.runs, 1) << "quads of one texture go out as one draw call";
}

TEST_F(WorldDrawTest, ACellSpriteSpansOneUnitScaledByItsObject) {
    const Sprite cell = TestSprite(1, 64, 64);
    SpriteRenderer* r = MakeSprite(&cell, {0, 0});
    EXPECT_FLOAT_EQ(r->WorldSize().x, 1);
    EXPECT_FLOAT_EQ(r->WorldSize().y, 1);
    // The procedural cell shapes are made to the same measure, with or without a device.
    EXPECT_FLOAT_EQ(Assets::Sprite("CellCircle")->WorldSize().x, 1);
    EXPECT_FLOAT_EQ(Assets::Sprite("CellTriangleBorder")->WorldSize().y, 1);

    GameObject* holder = world.Create("Holder");
    holder->SetLocalScale({2, 3, 1});
    SpriteRenderer* scaled = MakeSprite(&cell, {1, 1}, 0, holder);
    EXPECT_FLOAT_EQ(scaled->WorldSize().x, 2);
    EXPECT_FLOAT_EQ(scaled->WorldSize().y, 3);

    holder->SetActive(false);
    Submit();
    ASSERT_EQ(sink.quads.size(), 1u);
    // 40 pixels per unit; centred on the screen (200, 400), top-left corner first.
    const std::vector<Vertex>& v = sink.quads[0].vertices;
    EXPECT_FLOAT_EQ(v[0].x, 180);
    EXPECT_FLOAT_EQ(v[0].y, 380);
    EXPECT_FLOAT_EQ(v[2].x, 220);
    EXPECT_FLOAT_EQ(v[2].y, 420);
}

// A 100 x 100 grid where each cell has a face and a border, like a board.
class TileLayerTest : public WorldDrawTest {
protected:
    void BuildGrid(int n) {
        holder = world.Create("PixelsHolder");
        layer = holder->AddComponent<TileLayer>();
        layer->Resize(n, n);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                GameObject* cell = world.Create("Cell", holder);
                cell->SetLocalPosition({x + 0.5f, y + 0.5f});
                MakeSprite(&face, {0, 0}, -1, cell);
                MakeSprite(&border, {0, 0}, 0, cell);
                layer->SetCell(x, y, cell);
            }
    }
    Sprite face = TestSprite(1), border = TestSprite(2);
    GameObject* holder = nullptr;
    TileLayer* layer = nullptr;
};

TEST_F(TileLayerTest, SubmitsOnlyTheCellsInViewFacesBeforeBorders) {
    BuildGrid(100);
    EXPECT_EQ(layer->RendererCount(), 20000);
    EXPECT_TRUE(Renderer::Registered().empty()) << "adopted renderers leave the world's list";
    // The camera sees 10 x 20 units around (50, 50): cells 45..54 x 40..59, plus a margin.
    camera->gameObject()->SetPosition({50, 50, -10});
    const WorldRenderer::Stats stats = Submit();
    const std::size_t cells = 12 * 22;
    EXPECT_LE(stats.quads, 2 * cells);
    EXPECT_GE(stats.quads, 2 * 10 * 20u);
    const std::vector<std::uint32_t> textures = SubmittedTextures();
    const auto firstBorder = std::find(textures.begin(), textures.end(), 2u);
    EXPECT_TRUE(std::all_of(firstBorder, textures.end(), [](auto t) { return t == 2u; }))
        << "every face (order -1) is drawn before any border (order 0)";
    EXPECT_EQ(sink.runs, 2);

    layer->SetEnabled(false);
    EXPECT_EQ(Submit().quads, 0u);
}

TEST_F(TileLayerTest, DestroyedCellsLeaveTheLayerAndARemovedLayerGivesItsCellsBack) {
    BuildGrid(4);
    GameObject* cell = holder->GetChild(0);
    world.DestroyImmediate(cell);
    EXPECT_EQ(layer->RendererCount(), 30);
    EXPECT_EQ(Submit().quads, 30u);

    holder->RemoveComponent(layer);
    EXPECT_EQ(Renderer::Registered().size(), 30u);
    EXPECT_EQ(Submit().quads, 30u) << "the cells are still drawn, now the ordinary way";
}

TEST_F(WorldDrawTest, ParticlesTakeTheStartColourSetAfterTheBurstWasCloned) {
    GameObject* fx = world.Create("ColorBlastFX");
    fx->SetActive(false);  // a template
    auto* burst = fx->AddComponent<ParticleBurst>();
    burst->count = 8;
    burst->seed = 7;
    GameObject* copy = world.Instantiate(fx, nullptr, {1, 2, 0});
    copy->SetActive(true);
    GameObject* twin = world.Instantiate(fx, nullptr, {1, 2, 0});
    twin->SetActive(true);
    auto* played = copy->GetComponent<ParticleBurst>();
    ASSERT_TRUE(played->IsPlaying()) << "a burst plays when it is enabled";
    const Color tint{0.2f, 0.4f, 0.6f, 0.8f};
    played->SetStartColor(tint);
    twin->GetComponent<ParticleBurst>()->SetStartColor(tint);
    FrameSteps::Run(world, 0.0f);  // the first frame step emits
    Submit();
    ASSERT_EQ(sink.quads.size(), 16u);
    for (const Recorded& q : sink.quads) {
        EXPECT_EQ(q.vertices[0].color.r, 51);
        EXPECT_EQ(q.vertices[0].color.g, 102);
        EXPECT_EQ(q.vertices[0].color.b, 153);
        EXPECT_EQ(q.vertices[0].color.a, 204);
    }
    // Same seed, same burst.
    for (int i = 0; i < 8; ++i)
        EXPECT_FLOAT_EQ(sink.quads[i].vertices[0].x, sink.quads[8 + i].vertices[0].x);
    // A colour set while the particles fly applies to them too.
    played->SetStartColor(Color::White());
    Submit();
    EXPECT_EQ(sink.quads[0].vertices[0].color.r, 255);

    // The burst fades and ends within its lifetime.
    for (int frame = 0; frame < 40; ++frame) FrameSteps::Run(world, 0.02f);
    EXPECT_FALSE(played->IsPlaying());
    EXPECT_EQ(Submit().quads, 0u);
}

}  // namespace
}  // namespace tv
