/*
 * Appends four vertices per quad to one buffer and records runs over it, each a stretch of
 * vertices with equal texture and clip. Flush turns the runs into sink calls in queue order, then
 * empties both lists. Only the newest run can grow, so quads that alternate between two textures
 * get a run each.
 */
#include "engine/render/DrawBatcher.h"

#include <algorithm>
#include <span>

namespace tv {
namespace {

std::uint8_t ToByte(float channel) {
    // Adding 0.5 rounds to nearest, since the cast truncates: 0.5 becomes 127.5 + 0.5 = 128.
    return static_cast<std::uint8_t>(Clamp01(channel) * 255.0f + 0.5f);
}

Rgba8 ToRgba8(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

}  // namespace

DrawBatcher::Run& DrawBatcher::RunFor(TextureId texture, const Clip& clip) {
    if (runs_.empty() || runs_.back().texture != texture || runs_.back().clip != clip) {
        runs_.push_back({texture, clip, static_cast<std::uint32_t>(vertices_.size()), 0});
    }
    return runs_.back();
}

void DrawBatcher::AddQuad(TextureId texture, const Corners& corners, const Rect& uv, Color tint,
                          const Clip& clip) {
    // Must come before the pushes, because a new run takes the current vertex count as its
    // firstVertex.
    Run& run = RunFor(texture, clip);
    const Rgba8 color = ToRgba8(tint);
    const float u0 = uv.x, v0 = uv.y, u1 = uv.xMax(), v1 = uv.yMax();
    vertices_.push_back({corners[0].x, corners[0].y, u0, v0, color});
    vertices_.push_back({corners[1].x, corners[1].y, u1, v0, color});
    vertices_.push_back({corners[2].x, corners[2].y, u1, v1, color});
    vertices_.push_back({corners[3].x, corners[3].y, u0, v1, color});
    run.vertexCount += 4;
}

void DrawBatcher::AddRect(TextureId texture, const Rect& rect, const Rect& uv, Color tint,
                          const Clip& clip) {
    AddQuad(texture,
            {Vec2{rect.x, rect.y}, Vec2{rect.xMax(), rect.y}, Vec2{rect.xMax(), rect.yMax()},
             Vec2{rect.x, rect.yMax()}},
            uv, tint, clip);
}

void DrawBatcher::EnsureIndices(std::size_t quads) {
    // Continues after the quads already covered; the list grows but is not cut back. Quad 1 adds 4
    // 5 6 4 6 7.
    for (std::size_t q = indices_.size() / 6; q < quads; ++q) {
        const auto base = static_cast<std::int32_t>(q * 4);
        for (std::int32_t offset : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + offset);
    }
}

void DrawBatcher::Flush(GeometrySink& sink) {
    std::size_t largest = 0;
    // Runs of 3 and 5 quads need indices for 5 quads, not 8, as each run reads the list from its
    // start.
    for (const Run& run : runs_) largest = std::max<std::size_t>(largest, run.vertexCount / 4);
    EnsureIndices(largest);
    const std::span<const Vertex> all(vertices_);
    for (const Run& run : runs_) {
        sink.DrawGeometry(run.texture, all.subspan(run.firstVertex, run.vertexCount),
                          std::span<const std::int32_t>(indices_).first(run.vertexCount / 4 * 6),
                          run.clip);
    }
    Clear();
}

void DrawBatcher::Clear() {
    vertices_.clear();
    runs_.clear();
}

}  // namespace tv
