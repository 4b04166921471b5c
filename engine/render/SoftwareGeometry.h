#pragma once
// Prepares batches for SDL's software renderer, which draws axis-aligned textured quads as
// scaled copies and gets two things wrong that a GPU gets right: it truncates fractional
// positions (opening gaps between neighbouring quads) and it rounds the source of a clipped,
// scaled copy (shifting scrolled pictures by a texel, or dropping thin ones). Corners are
// snapped to pixel boundaries, and clipped quads become exact whole-texel copies.
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"

namespace tv {

class SoftwareGeometry {
public:
    // One step of a clipped run, in order: a copy, or a quad SDL must clip itself.
    struct Step {
        PixelRect source;  // texels
        Rect target;       // whole pixels, inside the clip
        Rgba8 color{255, 255, 255, 255};
        int quad = -1;  // >= 0: draw vertices [4 * quad, 4 * quad + 4) as triangles instead
    };

    // Edges move to the pixel boundary before the first pixel centre they cover, in target
    // pixels (`scale` is the draw scale): exactly the pixels whose centres a quad covers.
    static float SnapEdge(float position) { return std::ceil(position - 0.5f); }
    // True if indices are 0 1 2 0 2 3, 4 5 6 4 6 7, ...
    static bool IsQuadList(std::span<const std::int32_t> indices);

    // Snapped copy of the vertices. With `quads`, quads left without area are dropped: they
    // cover no pixel, and SDL's software renderer stops drawing the rest of a run at one.
    std::span<const Vertex> Snap(std::span<const Vertex> vertices, float scale, bool quads);
    // Steps that draw the quads of `vertices` (texture of `textureSize` texels) inside `clip`.
    std::span<const Step> PlanClipped(std::span<const Vertex> vertices, IntSize textureSize,
                                      const Rect& clip);

private:
    static float QuadArea(const Vertex* quad);
    static bool IsPlainRect(std::span<const Vertex> quad);

    std::vector<Vertex> snapped_;
    std::vector<Step> steps_;
};

}  // namespace tv
