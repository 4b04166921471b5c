// Batching without a device: a recording sink shows which runs, vertices and indices a frame
// of quads turns into.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/DrawBatcher.h"

namespace tv {
namespace {

// Holds a deep copy of one run, because the spans handed to a sink point into storage that the
// batcher reuses for later frames.
struct RecordedRun {
    TextureId texture;
    std::vector<Vertex> vertices;
    std::vector<std::int32_t> indices;
    std::optional<Rect> clip;
    // Kept only to compare addresses between frames. It must not be dereferenced, since the
    // batcher owns that memory and may refill it.
    const Vertex* storage = nullptr;
};

class RecordingSink : public GeometrySink {
public:
    void DrawGeometry(TextureId texture, std::span<const Vertex> vertices,
                      std::span<const std::int32_t> indices,
                      const std::optional<Rect>& clip) override {
        runs.push_back({texture,
                        {vertices.begin(), vertices.end()},
                        {indices.begin(), indices.end()},
                        clip,
                        vertices.data()});
    }
    std::vector<RecordedRun> runs;
};

// kStaleA shares its first number, the slot, with kA and differs only in the generation, so
// comparing slots alone would wrongly merge the two.
constexpr TextureId kA{1, 1}, kB{2, 1}, kStaleA{1, 2};
constexpr Rect kClip1{0, 0, 50, 50}, kClip2{10, 10, 5, 5};

TEST(RenderBatchTest, RunsBreakOnlyWhereTextureOrClipChanges) {
    struct Quad {
        TextureId texture;
        std::optional<Rect> clip;
    };
    struct Case {
        const char* name;
        std::vector<Quad> quads;
        // Expected run lengths in drawing order. For "interleaved", A B A A B gives 1, 1, 2, 1:
        // only neighbours merge, because reordering quads to save runs would change what is
        // painted over what.
        std::vector<int> quadsPerRun;
    };
    const std::vector<Case> cases = {
        {"one texture", std::vector<Quad>(500, Quad{kA, std::nullopt}), {500}},
        {"interleaved", {{kA, {}}, {kB, {}}, {kA, {}}, {kA, {}}, {kB, {}}}, {1, 1, 2, 1}},
        {"clip change",
         {{kA, {}}, {kA, kClip1}, {kA, kClip1}, {kA, kClip2}, {kA, {}}},
         {1, 2, 1, 1}},
        {"same slot, other generation", {{kA, {}}, {kStaleA, {}}}, {1, 1}},
    };
    for (const Case& c : cases) {
        DrawBatcher batcher;
        RecordingSink sink;
        for (const Quad& q : c.quads) {
            batcher.AddRect(q.texture, {0, 0, 4, 4}, DrawBatcher::kFullUv, Color::White(), q.clip);
        }
        batcher.Flush(sink);
        std::vector<int> got;
        for (const RecordedRun& run : sink.runs) {
            // A quad is four vertices and six indices (two triangles), so the vertex count gives
            // the number of quads and the index count must agree with it.
            got.push_back(static_cast<int>(run.vertices.size() / 4));
            EXPECT_EQ(run.indices.size(), run.vertices.size() / 4 * 6) << c.name;
        }
        EXPECT_EQ(got, c.quadsPerRun) << c.name;
    }
}

TEST(RenderBatchTest, QuadBecomesFourCornersWithItsUvAndTintAndRunRelativeIndices) {
    DrawBatcher batcher;
    RecordingSink sink;
    // This quad with another texture forms a run of its own, so the run under test does not begin
    // at the batch's first vertex. Indices counted from the batch start would then begin at 4
    // instead of 0.
    batcher.AddRect(kB, {0, 0, 1, 1}, DrawBatcher::kFullUv, Color::White());
    // The uv rectangle is x, y, width, height: the right edge is 0.25 + 0.5 = 0.75 and the bottom
    // edge is 0.5 + 0.25 = 0.75. Corners run clockwise on screen from the top left.
    batcher.AddQuad(kA, {Vec2{10, 20}, Vec2{30, 22}, Vec2{28, 40}, Vec2{8, 38}},
                    {0.25f, 0.5f, 0.5f, 0.25f}, Color(1.5f, 0.5f, -1.0f, 0.2f), kClip1);
    // Same texture and clip as the quad before it, so it joins that run as vertices 4 to 7, and
    // its indices are offset by 4.
    batcher.AddRect(kA, {100, 200, 10, 5}, {0, 0, -1, 1}, Color::White(), kClip1);
    batcher.Flush(sink);
    ASSERT_EQ(sink.runs.size(), 2u);
    const RecordedRun& run = sink.runs[1];
    EXPECT_EQ(run.texture, kA);
    EXPECT_EQ(run.clip, kClip1);
    ASSERT_EQ(run.vertices.size(), 8u);
    const Vertex& v0 = run.vertices[0];
    const Vertex& v2 = run.vertices[2];
    EXPECT_EQ((Vec2{v0.x, v0.y}), (Vec2{10, 20}));
    EXPECT_EQ((Vec2{v2.x, v2.y}), (Vec2{28, 40}));
    EXPECT_EQ((Vec2{v0.u, v0.v}), (Vec2{0.25f, 0.5f}));
    EXPECT_EQ((Vec2{run.vertices[1].u, run.vertices[1].v}), (Vec2{0.75f, 0.5f}));
    EXPECT_EQ((Vec2{v2.u, v2.v}), (Vec2{0.75f, 0.75f}));
    EXPECT_EQ((Vec2{run.vertices[3].u, run.vertices[3].v}), (Vec2{0.25f, 0.75f}));
    // 1.5 clamps to 255, 0.5 gives 127.5 and rounds up to 128, -1 clamps to 0, and 0.2 gives 51.
    EXPECT_EQ(v0.color, (Rgba8{255, 128, 0, 51}));  // clamped and rounded
    // A negative uv width mirrors: the left corners take the right edge of the texture.
    EXPECT_EQ(run.vertices[4].u, 0.0f);
    EXPECT_EQ(run.vertices[5].u, -1.0f);
    EXPECT_EQ(run.indices, (std::vector<std::int32_t>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
}

TEST(RenderBatchTest, FlushEmptiesTheBatchAndASteadyFrameReusesItsStorage) {
    DrawBatcher batcher;
    RecordingSink sink;
    // Queues 200 quads of kA and then 100 of kB, hence 300 pending quads in two runs. The counts
    // are checked before Flush, which empties them.
    auto frame = [&] {
        for (int i = 0; i < 300; ++i) {
            batcher.AddRect(i < 200 ? kA : kB, {float(i), 0, 1, 1}, DrawBatcher::kFullUv,
                            Color::White());
        }
        EXPECT_EQ(batcher.PendingQuads(), 300u);
        EXPECT_EQ(batcher.PendingRuns(), 2u);
        batcher.Flush(sink);
    };
    frame();
    const Vertex* firstFrame = sink.runs[0].storage;
    sink.runs.clear();
    frame();
    // An equal address means the second, identical frame was built in the same vertex buffer,
    // without a new allocation.
    EXPECT_EQ(sink.runs[0].storage, firstFrame);
    EXPECT_EQ(batcher.PendingQuads(), 0u);
    sink.runs.clear();
    batcher.Flush(sink);
    EXPECT_TRUE(sink.runs.empty());

    batcher.AddRect(kA, {0, 0, 1, 1}, DrawBatcher::kFullUv, Color::White());
    // Clear drops what is queued without drawing it, so the Flush after it has nothing to send.
    batcher.Clear();
    batcher.Flush(sink);
    EXPECT_TRUE(sink.runs.empty());
}

}  // namespace
}  // namespace tv
