#pragma once
// The renderer's shape texture as sprites: a rounded square with its 9-slice border, and a
// circle, at the stored size that suits a radius on screen. The texture's layout belongs to
// ShapeAtlas; this asks it to draw one shape into a recorder and reads the texture
// coordinates back, so the UI never depends on where the shapes sit.
#include <unordered_map>

#include "engine/assets/Sprite.h"
#include "engine/render/ShapeAtlas.h"

namespace tv {

class ShapeSprites {
public:
    explicit ShapeSprites(const ShapeAtlas& atlas) : atlas_(atlas) {}

    // The border is the corner patch in texels; it maps onto `pixelRadius` screen pixels.
    const Sprite& RoundedRect(float pixelRadius);
    const Sprite& Circle(float pixelRadius);

private:
    const Sprite& Get(bool circle, float pixelRadius);
    const ShapeAtlas& atlas_;
    std::unordered_map<int, Sprite> rounded_, circles_;  // by whole pixel radius
};

}  // namespace tv
