#pragma once
// A geometry sink that only counts what the batcher flushes into it: the draw calls and their
// vertices. Frames drawn into it measure the CPU work before the GPU (submission, sorting,
// batching) without the software rasteriser, which a phone's GPU replaces.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/render/GeometrySink.h"

namespace tv::bench {

class CountingSink : public GeometrySink {
public:
    void DrawGeometry(TextureId, std::span<const Vertex> v, std::span<const std::int32_t>,
                      const std::optional<Rect>&) override {
        ++calls;
        vertices += v.size();
        // The vertices are what a device would read: keep their making from being optimised out.
        benchmark::DoNotOptimize(v.data());
    }
    void Reset() {
        calls = 0;
        vertices = 0;
    }
    int calls = 0;
    std::size_t vertices = 0;
};

}  // namespace tv::bench
