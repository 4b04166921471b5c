// The thumbnail capture on a 1080 x 1920 screen, a phone's size, with Level3 open on the real
// "Game" screen and drawn by the software renderer:
//   CaptureFrame / PlainFrame  a whole frame in which the capture reads the board area back,
//                              against an ordinary frame of the same screen; their difference
//                              is what leaving a level costs the main thread
//   ReadBack                   that read-back alone: the drawn pixels inside the capture
//                              frame, copied into the image the worker encodes
//   ShowPicture                the main thread's other step, making the tile's texture of the
//                              scaled-down picture
//   WorkerEncodeWriteRead      what the worker does meanwhile: PNG encoding, the atomic write,
//                              reading the file back, decoding and scaling it down
//   LeavingWorstFrame          every frame of whole captures timed one by one, from the board
//                              to the menu the capture returns to: the slowest against the mean
//                              of ordinary frames of that menu (stall_ms) is the hitch a player
//                              could see when leaving a level
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "bench/HeadlessEngine.h"
#include "board/Game.h"
#include "engine/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Screens.h"
#include "engine/world/ScreenCapture.h"
#include "layout/screens/GameScreen.h"
#include "library/BoardLaunch.h"
#include "library/SaveThumbnail.h"
#include "library/ThumbnailImage.h"
#include "platform/DataDir.h"
#include "platform/ImageCodec.h"
#include "platform/Log.h"
#include "shell/GameManager.h"

namespace {

using namespace tv;

constexpr const char* kLevel = "Level3";
constexpr int kSettleFrames = 150;  // opening, the fader and the palette check
constexpr int kCaptureFrames = 40;  // every wait of a capture, with room to spare

class Bench {
public:
    Bench() : engine_(Config()) {
        Result<BoardPicture> board = BoardSource::Level(kLevel, TILVANE_ASSET_DIR);
        if (!board) std::abort();
        engine_->Store().SetInt("FTGP", 5);  // no how-to-play panel over the board
        BoardLaunch::SetPending(std::move(*board));
        GameScreen::Register();
        Screens::LoadNow(engine_->GetWorld(), GameScreen::kName);
        Frames(kSettleFrames);
        capture_ = engine_->GetWorld().Find("SaveThumbnail")->GetComponent<SaveThumbnail>();
    }

    void Frame() { engine_->RunFrame(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Starts a capture as leaving the level does; its read-back runs at the end of the second
    // frame from now (0.03 s at 60 frames a second).
    void StartCapture() {
        GameManager& gm = *GameManager::Instance;
        // The board is on the screen as when leaving: the last capture showed the menu.
        SetShown(gm.MainMenu, false);
        gm.imgName = kLevel;
        gm._canSave = true;
        gm._saveThumbnail = true;
        capture_->saveThumbnailNow(false);
    }
    Rect CaptureRect() const { return capture_->FrameRect(kLevel); }

private:
    static Engine::Config Config() {
        Engine::Config config;
        config.width = 1080;
        config.height = 1920;
        return config;
    }
    bench::HeadlessEngine engine_;
    SaveThumbnail* capture_ = nullptr;
};

Bench& TheBench() {
    static Bench bench;
    return bench;
}

void BM_PlainFrame(benchmark::State& state) {
    Bench& b = TheBench();
    for (auto _ : state) b.Frame();
}
BENCHMARK(BM_PlainFrame)->Unit(benchmark::kMillisecond);

void BM_CaptureFrame(benchmark::State& state) {
    Bench& b = TheBench();
    for (auto _ : state) {
        state.PauseTiming();
        b.StartCapture();
        b.Frame();
        state.ResumeTiming();
        b.Frame();  // the capture reads the screen back at the end of this one
        state.PauseTiming();
        b.Frames(kCaptureFrames);  // the worker's write, the menu updates, the finish
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CaptureFrame)->Unit(benchmark::kMillisecond);

// Every frame of a whole capture, from the leave to the finish, timed one by one: the slowest
// against a plain frame is the stall a player can see.
void BM_LeavingWorstFrame(benchmark::State& state) {
    Bench& b = TheBench();
    double worst = 0, plain = 0;
    for (auto _ : state) {
        b.StartCapture();
        for (int i = 0; i < kCaptureFrames; ++i) {
            const auto start = std::chrono::steady_clock::now();
            b.Frame();
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            worst = std::max(worst, ms);
        }
    }
    for (int i = 0; i < 20; ++i) {
        const auto start = std::chrono::steady_clock::now();
        b.Frame();
        plain += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count();
    }
    state.counters["worst_frame_ms"] = worst;
    state.counters["plain_frame_ms"] = plain / 20;
    state.counters["stall_ms"] = worst - plain / 20;
}
BENCHMARK(BM_LeavingWorstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ReadBack(benchmark::State& state) {
    Bench& b = TheBench();
    b.Frame();
    const Rect rect = b.CaptureRect();
    for (auto _ : state) {
        PixelBuffer pixels = ScreenCapture::ReadPixels(rect);
        Bitmap image(pixels.width, pixels.height, std::move(pixels.rgba));
        benchmark::DoNotOptimize(image.Data());
    }
    state.counters["pixels"] = rect.w * rect.h;
}
BENCHMARK(BM_ReadBack)->Unit(benchmark::kMillisecond);

Bitmap BoardArea(Bench& b) {
    b.Frame();
    PixelBuffer pixels = ScreenCapture::ReadPixels(b.CaptureRect());
    return Bitmap(pixels.width, pixels.height, std::move(pixels.rgba));
}

void BM_ShowPicture(benchmark::State& state) {
    const Bitmap small = ThumbnailImage::Downscale(BoardArea(TheBench()));
    for (auto _ : state) benchmark::DoNotOptimize(ThumbnailImage::MakeSprite("Bench.png", small));
}
BENCHMARK(BM_ShowPicture)->Unit(benchmark::kMillisecond);

void BM_WorkerEncodeWriteRead(benchmark::State& state) {
    const Bitmap image = BoardArea(TheBench());
    const std::string path = DataDir::Path("Bench.png");
    for (auto _ : state) {
        Result<ImageBytes> png = EncodePng(image);
        if (!png || !DataDir::WriteAllBytes(path, *png)) state.SkipWithError("write failed");
        Result<Bitmap> back = ThumbnailImage::Load(path);
        benchmark::DoNotOptimize(back.ok());
    }
}
BENCHMARK(BM_WorkerEncodeWriteRead)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
