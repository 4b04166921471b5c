#pragma once
// Receives finished batches of indexed triangles. The device draws them; benchmarks and tests
// plug in sinks that only count or record, to look at batching without a rasteriser.
#include <cstdint>
#include <optional>
#include <span>

#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"

namespace tv {

class GeometrySink {
public:
    virtual ~GeometrySink() = default;
    // One call per run: every triangle uses `texture` (empty = untextured) and is clipped to
    // `clip` in pixels when set. Indices are relative to the first vertex of the span.
    virtual void DrawGeometry(TextureId texture, std::span<const Vertex> vertices,
                              std::span<const std::int32_t> indices,
                              const std::optional<Rect>& clip) = 0;
};

}  // namespace tv
