// Cost of building a frame's draw batches: 12,000 quads (a 64 x 64 board, its cell overlays,
// UI cards and sprites) and 4,000 glyphs of laid-out text. "Build" is submission plus vertex
// generation, flushed into a sink that only counts; "SoftwareDraw" adds the headless software
// rasteriser, for comparison. Counters: draw calls per frame, and texture runs submitted.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/CountingSink.h"
#include "engine/render/DrawBatcher.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/ShapeAtlas.h"
#include "engine/render/TextRenderer.h"

namespace tv {
namespace {

using bench::CountingSink;

constexpr int kBoard = 64;  // 4,096 cells + 4,096 overlays
constexpr int kUiQuads = 12000 - 2 * kBoard * kBoard;
constexpr int kLabels = 40;  // 40 labels of 100 glyphs

struct Scene {
    Scene() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        device = std::move(RenderDevice::CreateHeadless(1080, 1920)).value();
        shapes = std::make_unique<ShapeAtlas>(*device);
        text = std::make_unique<TextRenderer>(*device);
        text->SetAssetFolder(TILVANE_ASSET_DIR);
        std::vector<std::uint8_t> pixels(kBoard * kBoard * 4, 200);
        board = device->CreateTexture(kBoard, kBoard, pixels, Filter::Nearest);
        sprite = device->CreateTexture(32, 32, std::vector<std::uint8_t>(32 * 32 * 4, 255),
                                       Filter::Linear);
        TextStyle style;
        style.pixelSize = 28;
        // 100 visible characters per label (spaces would not make glyphs).
        const std::string word = "Paint_every_cell_by_its_number!";
        std::string line;
        while (line.size() < 100) line += word;
        line.resize(100);
        layouts.resize(kLabels);
        for (TextLayoutResult& layout : layouts)
            text->Layout().Layout(line, style, {4000, 60}, layout);
        for (const TextLayoutResult& layout : layouts) glyphs += layout.glyphs.size();
    }
    // Submits one frame; returns the number of texture runs it asked for.
    int Submit(DrawBatcher& batcher) {
        const float cell = 1080.0f / kBoard;
        for (int y = 0; y < kBoard; ++y) {
            for (int x = 0; x < kBoard; ++x) {
                batcher.AddRect(
                    board, {x * cell, 200 + y * cell, cell, cell},
                    {x / float(kBoard), y / float(kBoard), 1.0f / kBoard, 1.0f / kBoard},
                    Color::White());
            }
        }
        for (int i = 0; i < kBoard * kBoard; ++i) {  // cell overlays: one shape-atlas run
            const float x = (i % kBoard) * cell, y = 200 + (i / kBoard) * cell;
            shapes->DrawCircle(batcher, {x + cell / 2, y + cell / 2}, cell / 3,
                               Color(0, 0, 0, 0.3f));
        }
        int runs = 2;
        // UI: 32 groups of cards (shape atlas) followed by a sprite: two runs per group.
        const int groups = 32, perGroup = kUiQuads / groups;
        for (int g = 0; g < groups; ++g) {
            for (int i = 0; i < perGroup - 1; ++i) {
                shapes->DrawRect(batcher, {float(i % 50) * 20, float(g) * 40, 18, 18},
                                 Color::White());
            }
            batcher.AddRect(sprite, {float(g) * 25, 1500, 24, 24}, DrawBatcher::kFullUv,
                            Color::White());
            runs += 2;
        }
        for (int l = 0; l < kLabels; ++l) {
            text->DrawLayout(batcher, layouts[l], {20, 1600 + l * 7.0f});
        }
        return runs + 1;  // the labels share one atlas page
    }
    std::unique_ptr<RenderDevice> device;
    std::unique_ptr<ShapeAtlas> shapes;
    std::unique_ptr<TextRenderer> text;
    TextureId board, sprite;
    std::vector<TextLayoutResult> layouts;
    std::size_t glyphs = 0;
};

Scene& SharedScene() {
    static Scene scene;
    return scene;
}

void BM_BatchBuild(benchmark::State& state) {
    Scene& scene = SharedScene();
    DrawBatcher batcher;
    CountingSink sink;
    int runs = scene.Submit(batcher);  // warm-up: glyphs rasterised, buffers grown
    batcher.Flush(sink);
    std::size_t quads = 0;
    for (auto _ : state) {
        sink.calls = 0;
        runs = scene.Submit(batcher);
        quads = batcher.PendingQuads();
        batcher.Flush(sink);
    }
    if (sink.calls > runs) state.SkipWithError("more draw calls than texture runs");
    state.counters["quads"] = double(quads);
    state.counters["glyphs"] = double(scene.glyphs);
    state.counters["draw_calls"] = sink.calls;
    state.counters["texture_runs"] = runs;
}
BENCHMARK(BM_BatchBuild)->Unit(benchmark::kMillisecond);

void BM_TextLayout4000Glyphs(benchmark::State& state) {
    Scene& scene = SharedScene();
    TextStyle style;
    style.pixelSize = 28;
    TextLayoutResult result;
    const std::string label(100, 'a');
    for (auto _ : state) {
        for (int l = 0; l < kLabels; ++l)
            scene.text->Layout().Layout(label, style, {4000, 60}, result);
        benchmark::DoNotOptimize(result.glyphs.data());
    }
}
BENCHMARK(BM_TextLayout4000Glyphs)->Unit(benchmark::kMillisecond);

void BM_SoftwareDraw(benchmark::State& state) {
    Scene& scene = SharedScene();
    DrawBatcher batcher;
    for (auto _ : state) {
        scene.device->BeginFrame(Color::White());
        scene.Submit(batcher);
        batcher.Flush(*scene.device);
        scene.device->Present();  // runs the queued software rasterisation
    }
    state.counters["draw_calls"] = scene.device->DrawCallCount();
}
BENCHMARK(BM_SoftwareDraw)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tv

BENCHMARK_MAIN();
