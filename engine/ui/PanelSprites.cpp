/*
 * Builds a rounded-square and a circle sprite for each stored radius of the shape texture, then
 * answers lookups by asking ShapeAtlas which stored radius suits the requested one.
 */
#include "engine/ui/PanelSprites.h"

#include <algorithm>

namespace tv {
namespace {

Sprite MakeSprite(TextureId texture, const char* name, const PixelRect& texels) {
    constexpr float kTexels = float(ShapeAtlas::kSize);
    Sprite s;
    s.name = name;
    s.texture = texture;
    // Texels become fractions of the square texture's side, while pixelSize stays in texels.
    s.uv = {float(texels.x) / kTexels, float(texels.y) / kTexels, float(texels.w) / kTexels,
            float(texels.h) / kTexels};
    s.pixelSize = {texels.w, texels.h};
    return s;
}

}  // namespace

PanelSprites::PanelSprites(const ShapeAtlas& atlas) {
    for (std::size_t i = 0; i < ShapeAtlas::kRadii.size(); ++i) {
        const float radius = float(ShapeAtlas::kRadii[i]);
        const ShapeAtlas::Region square = ShapeAtlas::RoundedRectRegion(radius);
        rounded_[i] = MakeSprite(atlas.Texture(), "ui/rounded", square.texels);
        // The border follows the radius the region reports, so the 9-slice corners match the patch
        // in the texture.
        const float patch = float(square.radius);
        rounded_[i].border = {patch, patch, patch, patch};
        circles_[i] =
            MakeSprite(atlas.Texture(), "ui/circle", ShapeAtlas::CircleRegion(radius).texels);
    }
}

std::size_t PanelSprites::IndexOf(int storedRadius) {
    const auto& radii = ShapeAtlas::kRadii;
    // storedRadius must be one of kRadii: for other values this yields the array's length, which
    // is past the last sprite.
    return std::size_t(std::find(radii.begin(), radii.end(), storedRadius) - radii.begin());
}

const Sprite& PanelSprites::RoundedRect(float pixelRadius) const {
    return rounded_[IndexOf(ShapeAtlas::RoundedRectRegion(pixelRadius).radius)];
}

const Sprite& PanelSprites::Circle(float pixelRadius) const {
    return circles_[IndexOf(ShapeAtlas::CircleRegion(pixelRadius).radius)];
}

}  // namespace tv
