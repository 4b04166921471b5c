#pragma once
// Collects textured quads in draw order and hands them to a GeometrySink as few calls as
// possible: consecutive quads that share a texture and a clip rectangle become one call.
// The buffers keep their capacity across frames, so a steady frame allocates nothing.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/GeometrySink.h"
#include "engine/render/RenderTypes.h"

namespace tv {

class DrawBatcher {
public:
    using Clip = std::optional<Rect>;
    // Corners in screen pixels: top-left, top-right, bottom-right, bottom-left of the picture.
    using Corners = std::array<Vec2, 4>;
    // The whole texture, as a uv rectangle.
    static constexpr Rect kFullUv{0, 0, 1, 1};

    // A quad of any shape (rotated, skewed). uv is in normalised texture coordinates; a negative
    // width or height mirrors the picture.
    void AddQuad(TextureId texture, const Corners& corners, const Rect& uv, Color tint,
                 const Clip& clip = std::nullopt);
    // An axis-aligned rectangle in screen pixels.
    void AddRect(TextureId texture, const Rect& rect, const Rect& uv, Color tint,
                 const Clip& clip = std::nullopt);

    // Sends every pending run to the sink in order and starts over (keeping capacity).
    void Flush(GeometrySink& sink);
    // Drops pending quads without drawing them.
    void Clear();

    std::size_t PendingQuads() const { return vertices_.size() / 4; }
    std::size_t PendingRuns() const { return runs_.size(); }

private:
    struct Run {
        TextureId texture;
        Clip clip;
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
    };
    Run& RunFor(TextureId texture, const Clip& clip);
    void EnsureIndices(std::size_t quads);

    std::vector<Vertex> vertices_;
    std::vector<Run> runs_;
    // 0 1 2, 0 2 3 for every quad; shared by all runs since indices are run-relative.
    std::vector<std::int32_t> indices_;
};

}  // namespace tv
