// The photo mode's cost, on the real "Game" screen at 1080 x 1920 pixels.
//   BM_LiveFrame/effect/window  one whole frame of the live photo mode (Engine::RunFrame with a
//                        new 640 x 480 camera frame each time: its upload, the world, the
//                        interface, the present), effect 0 without and 1 with the pixelation
//                        pass; the pass costs the difference. window 0: the headless software
//                        target; window 1: the window's own renderer (needs a display, for
//                        example xvfb-run -s "-screen 0 1200x2000x24"; skipped without one).
//   BM_CaptureToBoard    from the drawn frame to a playable 50 x 50 board: the read-back of the
//                        capture frame's rectangle, the filtered scale to 50 x 50 on the
//                        device, the JPEG and its atomic write, the file read and decoded, the
//                        board built (2,500 cells, one palette entry per colour) and its first
//                        two frames (cells restore themselves, the palette check). The 0.1 s
//                        wait and the level flow's fades are waiting, not work, and left out.
//   BM_PhotoBoardPaintFrame  a drawn frame of a 50 x 50 photo board with one colour per cell
//                        (2,500 palette entries) while it is played: every frame the next entry
//                        is picked (the strip glides to it) and its cell filled, as a player
//                        working through the strip does.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "board/ColorSwatch.h"
#include "board/Game.h"
#include "board/PanZoom.h"
#include "board/Pixel.h"
#include "creation/CameraCapture.h"
#include "creation/PhotoMode.h"
#include "creation/PixelateImageEffect.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Redraw.h"
#include "engine/core/Screens.h"
#include "engine/render/RenderDevice.h"
#include "engine/world/ScreenCapture.h"
#include "layout/screens/GameScreen.h"
#include "library/LevelFlow.h"
#include "platform/DataDir.h"
#include "platform/ImageCodec.h"
#include "platform/Log.h"
#include "platform/services/Services.h"
#include "shell/GameManager.h"

namespace tv {
namespace {

// A camera that has a new frame whenever it is asked, as a live one at the frame rate has.
class LiveFeed : public CameraFeed {
public:
    std::vector<Device> Devices() const override { return {{"Bench camera", false}}; }
    void SelectDevice(const std::string&) override {}
    std::string DeviceName() const override { return "Bench camera"; }
    void Play() override { playing_ = true; }
    void Pause() override { playing_ = false; }
    void Stop() override { playing_ = false; }
    bool IsPlaying() const override { return playing_; }
    int VideoRotationAngle() const override { return 0; }
    bool CopyLatestFrame(Frame& into) const override {
        if (!playing_) return false;
        into.width = 640;
        into.height = 480;
        into.rgba.resize(640 * 480 * 4);
        const std::uint8_t shift = std::uint8_t(++serial_);
        for (std::size_t i = 0; i < into.rgba.size(); i += 4) {
            const std::size_t p = i / 4;
            into.rgba[i] = std::uint8_t(p % 640 / 3 + shift);
            into.rgba[i + 1] = std::uint8_t(p / 640 / 2);
            into.rgba[i + 2] = std::uint8_t(128 + shift);
            into.rgba[i + 3] = 255;
        }
        into.serial = serial_;
        return true;
    }

private:
    bool playing_ = false;
    mutable std::uint64_t serial_ = 0;
};

class PhotoBench {
public:
    explicit PhotoBench(bool window) {
        if (!window) setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Log::SetStderr(false);
        char dir[] = "/tmp/tilvane-bench-XXXXXX";
        if (mkdtemp(dir)) dataDir_ = dir;
        Engine::Config config;
        config.headless = !window;
        config.width = 1080;  // pixels headless, window units (pixels without high DPI) in a window
        config.height = 1920;
        config.dataDir = dataDir_;
        config.assetRoot = TILVANE_ASSET_DIR;
        auto made = Engine::Create(config);
        if (!made) {
            error_ = made.error();
            return;
        }
        engine_ = std::move(*made);
        GameScreen::Register();
        Screens::LoadNow(engine_->GetWorld(), GameScreen::kName);
        Services::Current().cameraFeed = &feed_;
        // Hold a board's picture so the screen's opener leaves the board to the benchmark.
        GameManager::Instance->Flow().Hold({"", Bitmap(1, 1)});
        Frames(3);
        GameManager::Instance->btnCreate();
        Frames(3);
    }
    ~PhotoBench() {
        engine_.reset();
        std::error_code ignored;
        if (!dataDir_.empty()) std::filesystem::remove_all(dataDir_, ignored);
    }
    const std::string& Error() const { return error_; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->RunFrame();
    }
    Engine& GetEngine() { return *engine_; }

private:
    std::string dataDir_;
    std::string error_;
    LiveFeed feed_;
    std::unique_ptr<Engine> engine_;
};

void BM_LiveFrame(benchmark::State& state) {
    const bool window = state.range(1) == 1;
    if (window && !getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY")) {
        state.SkipWithError("no display for a window");
        return;
    }
    PhotoBench bench(window);
    if (!bench.Error().empty()) {
        state.SkipWithError(bench.Error().c_str());
        return;
    }
    GameManager& gm = *GameManager::Instance;
    if (state.range(0) == 0)
        if (auto* effect = gm.PIE.Get()) effect->SetEnabled(false);
    bench.Frames(2);
    for (auto _ : state) bench.Frames(1);
    state.SetLabel(bench.GetEngine().Device().RendererName());
}
BENCHMARK(BM_LiveFrame)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"effect", "window"})
    ->Unit(benchmark::kMillisecond);

void BM_CaptureToBoard(benchmark::State& state) {
    PhotoBench bench(false);
    GameManager& gm = *GameManager::Instance;
    CameraCapture& capture = *gm.Photo().Capture();
    capture.btnPreview();
    bench.Frames(2);
    int n = 0;
    for (auto _ : state) {
        const Rect rect = capture.FrameRect();
        PixelBuffer pixels = ScreenCapture::ReadPixels(rect);
        CameraCapture::Resize(pixels, CameraCapture::kCaptureSide, CameraCapture::kCaptureSide);
        auto bytes = DataDir::ReadAllBytes(DataDir::Path("N2.jpg"));
        Result<Bitmap> picture = Decode(*bytes);
        Game& game = *Game::Instance;
        const std::string level = PhotoMode::PhotoLevelName(*picture) + std::to_string(n++);
        gm.Flow().Hold({level, *picture});
        gm.imgName = level;
        game.Texture = std::move(*picture);
        game.CreatePixelMap();
        game.CreateColorSwatches();
        PanZoom::Instance->GenDefaultPos();
        bench.Frames(2);
        state.PauseTiming();
        benchmark::DoNotOptimize(game.CellCount());
        game.ClearBoard();
        bench.Frames(2);  // the photo mode's frame stays drawn behind the empty board
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CaptureToBoard)->Unit(benchmark::kMillisecond)->Iterations(20);

// One colour per pixel: a photo's worst case, 2,500 entries for 2,500 cells.
Bitmap EveryPixelItsColour() {
    Bitmap b(50, 50);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) b.SetPixel(x, y, {uint8_t(x * 5), uint8_t(y * 5), 77, 255});
    return b;
}

void BM_PhotoBoardPaintFrame(benchmark::State& state) {
    PhotoBench bench(false);
    GameManager& gm = *GameManager::Instance;
    // Built as the level flow builds it (the benchmark holds the flow, so it opens nothing).
    gm.Photo().btnClosePhotoMode();
    if (GameObject* menu = gm.MainMenu.Get()) menu->SetActive(false);
    if (GameObject* strip = gm.ColorsData.Get()) strip->SetLocalScale({1, 1, 1});
    Game& game = *Game::Instance;
    const Bitmap picture = EveryPixelItsColour();
    gm.Flow().Hold({PhotoMode::PhotoLevelName(picture), picture});
    gm.imgName = PhotoMode::PhotoLevelName(picture);
    game.Texture = picture;
    game.GenPixels();
    PanZoom::Instance->GenDefaultPos();
    bench.Frames(10);  // cells restore themselves, the palette check
    if (game.ColorSwatches.size() != 2500) {
        state.SkipWithError("the board did not get 2,500 entries");
        return;
    }
    size_t next = 0;
    for (auto _ : state) {
        ColorSwatch* swatch = game.ColorSwatches[next % 2500].Get();
        game.SelectColorSwatch(swatch);
        for (const Ref<Pixel>& cell : game.PixelGroups[int(next % 2500) + 1])
            if (Pixel* p = cell.Get()) p->Fill();
        ++next;
        Redraw::Mark();
        bench.Frames(1);
    }
    state.counters["filled"] = double(game.FilledPixelsCount);
}
BENCHMARK(BM_PhotoBoardPaintFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
}  // namespace tv

BENCHMARK_MAIN();
