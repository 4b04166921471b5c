#include "engine/ui/ShapeSprites.h"

#include <cmath>
#include <vector>

#include "engine/render/DrawBatcher.h"
#include "engine/render/GeometrySink.h"

namespace tv {
namespace {

// Keeps the vertices the atlas would have sent to the device.
class Recorder final : public GeometrySink {
public:
    void DrawGeometry(TextureId, std::span<const Vertex> vertices, std::span<const std::int32_t>,
                      const std::optional<Rect>&) override {
        this->vertices.insert(this->vertices.end(), vertices.begin(), vertices.end());
    }
    std::vector<Vertex> vertices;
};

}  // namespace

const Sprite& ShapeSprites::RoundedRect(float pixelRadius) {
    return Get(false, pixelRadius);
}

const Sprite& ShapeSprites::Circle(float pixelRadius) {
    return Get(true, pixelRadius);
}

const Sprite& ShapeSprites::Get(bool circle, float pixelRadius) {
    const int radius = std::max(1, int(std::ceil(pixelRadius)));
    auto& cache = circle ? circles_ : rounded_;
    if (auto it = cache.find(radius); it != cache.end()) return it->second;
    DrawBatcher batcher;
    const float big = 4.0f * float(radius) + 8;  // roomy enough that the radius is kept
    if (circle)
        atlas_.DrawCircle(batcher, {big, big}, float(radius), Color::White());
    else
        atlas_.DrawRoundedRect(batcher, {0, 0, big, big}, float(radius), Color::White());
    Recorder recorder;
    batcher.Flush(recorder);
    Sprite s;
    s.texture = atlas_.Texture();
    s.name = circle ? "ui/circle" : "ui/rounded";
    const std::vector<Vertex>& v = recorder.vertices;
    if (v.size() >= 4) {
        // The first quad is the whole circle, or the rounded square's top-left corner patch;
        // the last quad ends at the square's bottom-right corner.
        const Vertex& first = v.front();
        const Vertex& last = v[v.size() - 2];
        const float texels = float(ShapeAtlas::kSize);
        s.uv = {first.u, first.v, last.u - first.u, last.v - first.v};
        s.pixelSize = {int(std::lround(s.uv.w * texels)), int(std::lround(s.uv.h * texels))};
        if (!circle) {
            const float patch = (v[2].u - v[0].u) * texels;
            s.border = {patch, patch, patch, patch};
        }
    }
    return cache[radius] = s;
}

}  // namespace tv
