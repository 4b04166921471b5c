// A picture made into a board: a 12-megapixel photo (4000 x 3000, smooth light with fine noise,
// so nearly every pixel has a colour of its own) brought to a grid of 64 cells with 16 colours,
// the case a player meets with a phone's photo; then its two halves apart, the largest choice
// (128 cells, 64 colours), and the JPEG decode that comes before it in the game, for scale.
// Target: the 64-cell, 16-colour reduction under 300 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "creation/ColourReducer.h"
#include "creation/PictureGrid.h"
#include "creation/PictureImport.h"
#include "platform/ImageCodec.h"

namespace {

using namespace tv;

const Bitmap& Photo() {
    static const Bitmap photo = [] {
        constexpr int kWidth = 4000, kHeight = 3000;
        Bitmap b(kWidth, kHeight);
        std::uint8_t* p = b.Data();
        std::uint32_t noise = 12345;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x, p += 4) {
                noise = noise * 1664525u + 1013904223u;
                const int n = int(noise >> 28) - 8;
                const double u = double(x) / kWidth, v = double(y) / kHeight;
                auto channel = [n](double value) {
                    return std::uint8_t(std::clamp(int(value * 255) + n, 0, 255));
                };
                p[0] = channel(0.5 + 0.5 * std::sin(6 * u + 2 * v));
                p[1] = channel(0.5 + 0.4 * std::cos(5 * v - 3 * u));
                p[2] = channel(0.3 + 0.3 * std::sin(9 * u * v));
                p[3] = 255;
            }
        return b;
    }();
    return photo;
}

void BM_PhotoTo64Cells16Colours(benchmark::State& state) {
    const Bitmap& photo = Photo();
    for (auto _ : state) benchmark::DoNotOptimize(PictureImport::Reduce(photo, {64, 16}));
}
BENCHMARK(BM_PhotoTo64Cells16Colours)->Unit(benchmark::kMillisecond);

void BM_PhotoTo64CellsOnly(benchmark::State& state) {
    const Bitmap& photo = Photo();
    for (auto _ : state) benchmark::DoNotOptimize(PictureGrid::Downscale(photo, 64));
}
BENCHMARK(BM_PhotoTo64CellsOnly)->Unit(benchmark::kMillisecond);

void BM_Grid64To16Colours(benchmark::State& state) {
    const Bitmap grid = PictureGrid::Downscale(Photo(), 64);
    for (auto _ : state) benchmark::DoNotOptimize(ColourReducer::Reduce(grid, 16));
}
BENCHMARK(BM_Grid64To16Colours)->Unit(benchmark::kMillisecond);

void BM_PhotoTo128Cells64Colours(benchmark::State& state) {
    const Bitmap& photo = Photo();
    for (auto _ : state) benchmark::DoNotOptimize(PictureImport::Reduce(photo, {128, 64}));
}
BENCHMARK(BM_PhotoTo128Cells64Colours)->Unit(benchmark::kMillisecond);

void BM_DecodePhotoJpeg(benchmark::State& state) {
    static const ImageBytes jpeg = EncodeJpeg(Photo(), 90).value();
    for (auto _ : state) benchmark::DoNotOptimize(DecodeJpeg(jpeg));
}
BENCHMARK(BM_DecodePhotoJpeg)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
