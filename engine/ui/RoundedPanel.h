#pragma once
// A card or panel: an Image drawn as a rounded rectangle of `radius` canvas units from the
// renderer's anti-aliased shape texture, 9-sliced so the corners stay round at any size. A
// Horizontal fill shortens it like a progress bar with round ends. A soft shadow may sit under
// it.
#include "engine/ui/Image.h"

namespace tv {

class RoundedPanel : public ComponentT<RoundedPanel, Image> {
public:
    RoundedPanel() { type = Type::Sliced; }
    float radius = 32;
    // Opacity of a blurred-looking shadow below the panel (0: none).
    float shadowAlpha = 0;
    Vec2 shadowOffset{0, -6};

    void Paint(UiPainter& painter) override;
    bool HitTest(Vec2 local) const override;

protected:
    void StampFields(DrawStamp& stamp) const override;
    GeometryInput MakeGeometryInput(UiPainter& painter, TextureId& texture) const override;

private:
    // Sets `in` up to draw `rect` as a rounded rectangle of `r` units from the shape texture.
    static void UseRoundedSprite(UiPainter& painter, GeometryInput& in, Rect rect, float r,
                                 TextureId& texture);
    std::vector<UiQuad> shadowQuads_;  // reused every frame
};

}  // namespace tv
