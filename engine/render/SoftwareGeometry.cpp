/*
 * Turns quad vertices into shapes on whole pixels, by two routes. Snap copies a vertex run with
 * its corners rounded and can drop quads that collapse; PlanClipped cuts plain rectangles against
 * a clip into copy steps and passes other quads on by number. Both return views of member vectors,
 * so a result lasts until the next call of the same method.
 */
#include "engine/render/SoftwareGeometry.h"

#include <cmath>

#include "engine/render/ClipSplitter.h"

namespace tv {

bool SoftwareGeometry::IsQuadList(std::span<const std::int32_t> indices) {
    static constexpr std::int32_t kPattern[6] = {0, 1, 2, 0, 2, 3};
    if (indices.size() % 6 != 0) return false;
    // Index 7 is in the second quad: 7 / 6 * 4 = 4, plus pattern entry 1, must give 5. An empty
    // list passes.
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] != static_cast<std::int32_t>(i / 6 * 4) + kPattern[i % 6]) return false;
    }
    return true;
}

std::span<const Vertex> SoftwareGeometry::Snap(std::span<const Vertex> vertices, float scale,
                                               bool quads) {
    snapped_.clear();
    for (const Vertex& v : vertices) {
        snapped_.push_back(v);
        snapped_.back().x = SnapEdge(v.x * scale) / scale;
        snapped_.back().y = SnapEdge(v.y * scale) / scale;
        // Tested at every fourth vertex. Removing exactly four keeps the count aligned for the
        // next quad. At scale 1, edges at 10.6 and 11.4 both snap to 11, so that quad goes.
        if (quads && snapped_.size() % 4 == 0 && QuadArea(&snapped_[snapped_.size() - 4]) == 0) {
            snapped_.resize(snapped_.size() - 4);
        }
    }
    return snapped_;
}

std::span<const SoftwareGeometry::Step> SoftwareGeometry::PlanClipped(
    std::span<const Vertex> vertices, IntSize textureSize, const Rect& clip) {
    steps_.clear();
    ClipSplitter::Pieces pieces;
    for (std::size_t q = 0; q < vertices.size() / 4; ++q) {
        const std::span<const Vertex> quad = vertices.subspan(q * 4, 4);
        if (!IsPlainRect(quad)) {
            steps_.push_back({{}, {}, quad[0].color, static_cast<int>(q)});
            continue;
        }
        const Vertex& a = quad[0];
        const Vertex& c = quad[2];
        const float w = static_cast<float>(textureSize.w), h = static_cast<float>(textureSize.h);
        const Rect target{a.x, a.y, c.x - a.x, c.y - a.y};
        const Rect texels{a.u * w, a.v * h, (c.u - a.u) * w, (c.v - a.v) * h};
        const int n = ClipSplitter::Split(target, texels, clip, pieces);
        for (int i = 0; i < n; ++i) {
            const Rect& t = pieces[i].target;
            // Both edges are snapped and the size taken from them, not rounded by itself: x 2.4 to
            // 3.6 becomes 2 to 4, covering the centres 2.5 and 3.5.
            const float x0 = SnapEdge(t.x), y0 = SnapEdge(t.y);
            const Rect snapped{x0, y0, SnapEdge(t.xMax()) - x0, SnapEdge(t.yMax()) - y0};
            if (snapped.w > 0 && snapped.h > 0)
                steps_.push_back({pieces[i].source, snapped, a.color});
        }
    }
    return steps_;
}

// Shoelace sum over the four edges; the absolute value makes the winding order irrelevant.
float SoftwareGeometry::QuadArea(const Vertex* q) {
    float twice = 0;
    for (int i = 0; i < 4; ++i) {
        const Vertex& a = q[i];
        const Vertex& b = q[(i + 1) % 4];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) * 0.5f;
}

// Axis-aligned, not mirrored, sampling inside the texture, one tint.
bool SoftwareGeometry::IsPlainRect(std::span<const Vertex> q) {
    const bool square = q[0].y == q[1].y && q[1].x == q[2].x && q[2].y == q[3].y &&
                        q[3].x == q[0].x && q[0].x < q[1].x && q[0].y < q[3].y;
    const bool uvSquare = q[0].v == q[1].v && q[1].u == q[2].u && q[2].v == q[3].v &&
                          q[3].u == q[0].u && q[0].u < q[1].u && q[0].v < q[3].v && q[0].u >= 0 &&
                          q[2].u <= 1 && q[0].v >= 0 && q[2].v <= 1;
    const bool even =
        q[0].color == q[1].color && q[0].color == q[2].color && q[0].color == q[3].color;
    return square && uvSquare && even;
}

}  // namespace tv
