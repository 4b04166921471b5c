#pragma once
// Signed distance (negative inside) from a point to a convex polygon, for drawing shapes with
// anti-aliased edges: the largest distance past any edge, exact along the sides and a little
// short past the corners, which only the outermost anti-aliased texel sees. Either winding.
#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/core/Math.h"

namespace tv {

template <std::size_t N>
float ConvexDistance(const std::array<Vec2, N>& v, Vec2 p) {
    auto dot = [](Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; };
    Vec2 centroid;
    for (const Vec2& c : v) centroid += c / float(N);
    float d = -1e9f;
    for (std::size_t i = 0; i < N; ++i) {
        const Vec2 edge = v[(i + 1) % N] - v[i];
        Vec2 outward = Vec2{edge.y, -edge.x} / edge.Length();
        if (dot(centroid - v[i], outward) > 0) outward = outward * -1.0f;
        d = std::max(d, dot(p - v[i], outward));
    }
    return d;
}

}  // namespace tv
