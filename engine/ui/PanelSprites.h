#pragma once
// The renderer's shape texture as UI sprites: a rounded square with its 9-slice border, and a
// circle, at the stored size that suits a radius on screen. Where the shapes sit in the texture
// is ShapeAtlas's business; this only turns the regions it reports into sprites, made once.
#include <array>

#include "engine/assets/Sprite.h"
#include "engine/render/ShapeAtlas.h"

namespace tv {

class PanelSprites {
public:
    explicit PanelSprites(const ShapeAtlas& atlas);

    // The border is the corner patch in texels; it maps onto `pixelRadius` screen pixels.
    const Sprite& RoundedRect(float pixelRadius) const;
    const Sprite& Circle(float pixelRadius) const;

private:
    static std::size_t IndexOf(int storedRadius);
    std::array<Sprite, ShapeAtlas::kRadii.size()> rounded_, circles_;  // one per stored radius
};

}  // namespace tv
