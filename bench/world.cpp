// What the world's draw pass costs per frame: building the draw list of a screenful of sprites,
// and a 512 x 512 board (262,144 cells of a face, a border and a number) through the tile layer
// zoomed in, at a middle zoom, and zoomed out as one dynamic picture. "build" runs stop at the
// batcher (a counting sink stands in for the device); "headless" runs also rasterise with SDL's
// software renderer, which a phone's GPU does instead, so they are an upper bound. Cloning: a
// small template with references to its parts cloned many times (a board's cells), and one big
// subtree cloned at once (a page of level buttons).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/CountingSink.h"
#include "engine/assets/Assets.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/render/DrawBatcher.h"
#include "engine/render/RenderDevice.h"
#include "engine/world/Camera.h"
#include "engine/world/DynamicPicture.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"
#include "engine/world/TileLayer.h"
#include "engine/world/WorldRenderer.h"
#include "platform/Log.h"

namespace {

using namespace tv;
using bench::CountingSink;

constexpr IntSize kScreen{540, 960};

// A headless device, the asset registry bound to it, a world and its main camera.
class Scene {
public:
    Scene() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        Log::SetStderr(false);
        auto made = RenderDevice::CreateHeadless(kScreen.w, kScreen.h);
        if (made.ok()) device = std::move(*made);
        Assets::SetRoot(TILVANE_ASSET_DIR);
        Assets::Bind(device.get());
        world = std::make_unique<World>();
        World::SetCurrent(world.get());
        GameObject* cam = world->Create("Main Camera");
        cam->SetTag(Camera::kMainTag);
        cam->SetPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
    }
    ~Scene() {
        world.reset();
        World::SetCurrent(nullptr);
        Assets::Unbind();
    }
    std::unique_ptr<RenderDevice> device;
    std::unique_ptr<World> world;
    Camera* camera = nullptr;
};

void BM_DrawList12000Sprites(benchmark::State& state) {
    Scene scene;
    scene.camera->orthographicSize = 64;  // every sprite in view
    const char* shapes[] = {"CellSquare", "CellCircle", "CellSquareBorder", "Particle"};
    for (int i = 0; i < 12000; ++i) {
        GameObject* o = scene.world->Create("S");
        o->SetPosition({(float(i % 100) - 50) * 0.5f, (float(i / 100) - 60) * 0.5f, 0});
        auto* r = o->AddComponent<SpriteRenderer>();
        r->sprite = Assets::Sprite(shapes[i % 4]);
        r->sortingOrder = i % 3 - 1;  // three layers, interleaved in creation order
        r->color = Color::FromBytes(i % 255, 100, 200);
    }
    DrawBatcher batcher;
    CountingSink sink;
    for (auto _ : state) {
        sink.Reset();
        WorldRenderer::Submit(*scene.camera, kScreen, batcher, Assets::Text());
        batcher.Flush(sink);
    }
    state.counters["draw_calls"] = sink.calls;
    state.counters["quads"] = double(sink.vertices / 4);
}
BENCHMARK(BM_DrawList12000Sprites)->Unit(benchmark::kMillisecond);

// A 512 x 512 board built the way the board builds it: a cell template cloned per cell, each
// cell adopted by the holder's tile layer.
class Board {
public:
    static constexpr int kSide = 512;
    explicit Board(Scene& scene) {
        World& w = *scene.world;
        GameObject* cell = w.Create("Pixel");
        cell->SetActive(false);
        auto* face = w.Create("Background", cell)->AddComponent<SpriteRenderer>();
        face->sprite = Assets::Sprite("CellSquare");
        face->sortingOrder = -1;
        auto* border = w.Create("Border", cell)->AddComponent<SpriteRenderer>();
        border->sprite = Assets::Sprite("CellSquareBorder");
        border->color = Color::Black();
        auto* text = w.Create("Text", cell)->AddComponent<TextMesh>();
        text->characterSize = 0.6f;
        text->sortingOrder = 1;
        holder = w.Create("PixelsHolder");
        holder->ReserveChildren(std::size_t(kSide) * kSide);
        layer = holder->AddComponent<TileLayer>();
        layer->Resize(kSide, kSide);
        w.BeginBatch();
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                GameObject* c = w.Instantiate(cell, holder, {x + 0.5f, y + 0.5f, 0});
                c->SetActive(true);
                c->GetChild(2)->GetComponent<TextMesh>()->text =
                    std::to_string(1 + (x * 7 + y) % 40);
                layer->SetCell(x, y, c);
            }
        w.EndBatch();
        picture = std::make_unique<DynamicPicture>(kSide, kSide, Color::FromBytes(240, 240, 240));
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
                picture->SetPixel(x, y, Color::FromBytes(x % 255, y % 255, 200));
        GameObject* pic = w.Create("BoardPicture");
        pic->SetPosition({kSide * 0.5f, kSide * 0.5f, 0});
        pictureRenderer = pic->AddComponent<SpriteRenderer>();
        pictureRenderer->sprite = &picture->GetSprite();
        pictureRenderer->SetEnabled(false);
    }
    GameObject* holder = nullptr;
    TileLayer* layer = nullptr;
    std::unique_ptr<DynamicPicture> picture;
    SpriteRenderer* pictureRenderer = nullptr;
};

// Built once and shared by the board runs: the build is the board's cost, not the frame's.
struct BoardFixture {
    Scene scene;
    Board board{scene};
};

BoardFixture& Fixture() {
    static BoardFixture fixture;
    return fixture;
}

// Camera size 5 shows about 6 x 10 cells, 20 about 23 x 40, 64 about 72 x 128.
void BoardZoomedIn(benchmark::State& state, bool rasterise) {
    BoardFixture& f = Fixture();
    f.scene.camera->orthographicSize = float(state.range(0));
    f.scene.camera->gameObject()->SetPosition({256, 256, -10});
    DrawBatcher batcher;
    CountingSink sink;
    WorldRenderer::Stats stats;
    for (auto _ : state) {
        if (rasterise) {
            f.scene.device->BeginFrame(Color::White());
            stats = WorldRenderer::Draw(*f.scene.device, batcher);
        } else {
            sink.Reset();
            stats = WorldRenderer::Submit(*f.scene.camera, kScreen, batcher, Assets::Text());
            batcher.Flush(sink);
        }
    }
    state.counters["quads"] = double(stats.quads);
    state.counters["draw_calls"] = rasterise ? f.scene.device->DrawCallCount() : sink.calls;
}

void BM_Board512ZoomedInBuild(benchmark::State& state) {
    BoardZoomedIn(state, false);
}
void BM_Board512ZoomedInHeadless(benchmark::State& state) {
    BoardZoomedIn(state, true);
}
BENCHMARK(BM_Board512ZoomedInBuild)->Arg(5)->Arg(20)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Board512ZoomedInHeadless)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);

// Zoomed out: the layer is hidden and the board is one picture, in which 50 cells change
// colour every frame (a drag painting fast).
void BM_Board512ZoomedOutPicture(benchmark::State& state) {
    BoardFixture& f = Fixture();
    f.scene.camera->orthographicSize = 300;
    f.scene.camera->gameObject()->SetPosition({256, 256, -10});
    f.board.layer->SetEnabled(false);
    f.board.pictureRenderer->SetEnabled(true);
    DrawBatcher batcher;
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < 50; ++i)
            f.board.picture->SetPixel((frame * 50 + i) % 512, (frame / 10) % 512,
                                      Color::FromBytes(frame % 255, 30, 90));
        f.scene.device->BeginFrame(Color::White());
        WorldRenderer::Draw(*f.scene.device, batcher);
    }
    state.counters["draw_calls"] = f.scene.device->DrawCallCount();
    f.board.pictureRenderer->SetEnabled(false);
    f.board.layer->SetEnabled(true);
}
BENCHMARK(BM_Board512ZoomedOutPicture)->Unit(benchmark::kMillisecond);

// Adopting a board's cells into a layer, part of building a board.
void BM_TileLayerAdopt512(benchmark::State& state) {
    BoardFixture& f = Fixture();
    TileLayer* layer = f.board.layer;
    for (auto _ : state) {
        for (int y = 0; y < Board::kSide; ++y)
            for (int x = 0; x < Board::kSide; ++x)
                layer->SetCell(x, y, f.board.holder->GetChild(std::size_t(y) * Board::kSide + x));
    }
    state.counters["renderers"] = layer->RendererCount();
}
BENCHMARK(BM_TileLayerAdopt512)->Unit(benchmark::kMillisecond)->Iterations(3);

// A cell's references to its parts, as a board's cell keeps them: three components and an
// object inside the template, and one object outside it.
class CellParts : public ComponentT<CellParts> {
public:
    Ref<SpriteRenderer> face, border;
    Ref<TextMesh> text;
    ObjRef self, holder;
};

// A cell template under an inactive holder: a root with CellParts and three parts.
GameObject* MakeCellTemplate(World& w, GameObject* outside) {
    GameObject* cell = w.Create("Pixel");
    cell->SetActive(false);
    auto* parts = cell->AddComponent<CellParts>();
    parts->face = w.Create("Background", cell)->AddComponent<SpriteRenderer>();
    parts->border = w.Create("Border", cell)->AddComponent<SpriteRenderer>();
    parts->text = w.Create("Text", cell)->AddComponent<TextMesh>();
    parts->self = cell;
    parts->holder = outside;
    return cell;
}

// 65,536 clones of the cell template, one Instantiate each (the board's way).
void BM_CloneCells(benchmark::State& state) {
    Scene scene;
    World& w = *scene.world;
    GameObject* holder = w.Create("PixelsHolder");
    GameObject* cell = MakeCellTemplate(w, holder);
    constexpr int kCells = 256 * 256;
    for (auto _ : state) {
        w.ReserveCopies(cell, kCells);
        w.BeginBatch();
        for (int i = 0; i < kCells; ++i) w.Instantiate(cell, holder, {float(i % 256), 0, 0});
        w.EndBatch();
        state.PauseTiming();
        for (GameObject* c :
             std::vector<GameObject*>(holder->Children().begin(), holder->Children().end()))
            w.Destroy(c);
        w.FlushDestroyed();
        state.ResumeTiming();
    }
    state.counters["objects"] = double(kCells) * 4;
}
BENCHMARK(BM_CloneCells)->Unit(benchmark::kMillisecond);

// One subtree of 4,096 cells cloned at once: the clone map is large and sorted.
void BM_CloneBigSubtree(benchmark::State& state) {
    Scene scene;
    World& w = *scene.world;
    GameObject* page = w.Create("Page");
    page->SetActive(false);
    GameObject* cell = MakeCellTemplate(w, page);
    for (int i = 0; i < 4096; ++i) w.Instantiate(cell, page);
    for (auto _ : state) {
        GameObject* copy = w.Instantiate(page);
        state.PauseTiming();
        w.DestroyImmediate(copy);
        state.ResumeTiming();
    }
    state.counters["objects"] = 4096.0 * 4;
}
BENCHMARK(BM_CloneBigSubtree)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
