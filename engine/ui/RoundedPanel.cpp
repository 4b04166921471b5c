/*
 * Draws and hit-tests a rectangle with rounded corners. A panel without its own sprite and both
 * shadow layers take their texture, slice border and scale from UseRoundedSprite. Radius limits
 * the corner size in one place, so the drawn curve and HitTest agree.
 */
#include "engine/ui/RoundedPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiPainter.h"

namespace tv {
namespace {

// A corner takes up at most half of each side: a radius of 32 on a 100 x 40 rectangle becomes 20,
// and a negative one becomes 0.
float Radius(float radius, const Rect& r) {
    return std::max(0.0f, std::min({radius, r.w * 0.5f, r.h * 0.5f}));
}

}  // namespace

void RoundedPanel::UseRoundedSprite(UiPainter& painter, GeometryInput& in, Rect rect, float r,
                                    TextureId& texture) {
    r = Radius(r, rect);
    in.rect = rect;
    if (r <= 0) {
        texture = painter.WhiteTexture();  // square corners
        in.uv = {0, 0, 1, 1};
        in.border = {};
        return;
    }
    const Sprite& s = painter.RoundedRectSprite(r * painter.PixelsPerUnit());
    texture = s.texture;
    in.uv = s.uv;
    in.spriteSize = {float(s.pixelSize.w), float(s.pixelSize.h)};
    in.border = s.border;
    // The corner patch is exactly the curve: it spans `r` units.
    in.borderScale = s.border.x > 0 ? r / s.border.x : 1;
}

Image::GeometryInput RoundedPanel::MakeGeometryInput(UiPainter& painter, TextureId& texture) const {
    GeometryInput in = Image::MakeGeometryInput(painter, texture);
    if (sprite.IsValid()) return in;  // an explicit sprite wins
    Rect rect = in.rect;
    // At fillAmount 0.25 a panel 200 wide is cut to 50, and UseRoundedSprite then limits a radius
    // of 32 to 25.
    if (type == Type::Filled && fillMethod == FillMethod::Horizontal) {
        // The panel itself shortens, so both ends stay round: a progress bar.
        const float w = rect.w * Clamp01(fillAmount);
        if (fillOrigin == int(OriginHorizontal::Right)) rect.x = rect.xMax() - w;
        rect.w = w;
        in.type = Type::Sliced;
    } else if (type != Type::Filled) {
        in.type = Type::Sliced;
    }
    UseRoundedSprite(painter, in, rect, radius, texture);
    return in;
}

void RoundedPanel::StampFields(DrawStamp& stamp) const {
    Image::StampFields(stamp);
    stamp.Add(radius).Add(shadowAlpha).Add(shadowOffset);
}

void RoundedPanel::Paint(UiPainter& painter) {
    const RectTransform* rt = rectTransform();
    if (shadowAlpha > 0 && rt) {
        // Two soft layers under the panel, a little larger and lower, read as a blurred shadow.
        const Rect r = rt->GetRect();
        shadowQuads_.clear();
        for (int layer = 0; layer < 2; ++layer) {
            // A 100 x 50 panel gets layers of 104 x 54 and 120 x 70. The radius grows by the same
            // amount, which keeps the curves parallel to the panel's.
            const float grow = 2.0f + 8.0f * float(layer);
            const Rect rect{r.x - grow + shadowOffset.x, r.y - grow + shadowOffset.y,
                            r.w + 2 * grow, r.h + 2 * grow};
            GeometryInput in;
            in.type = Type::Sliced;
            TextureId texture;
            UseRoundedSprite(painter, in, rect, radius + grow, texture);
            shadowQuads_.clear();
            BuildGeometry(in, shadowQuads_);
            // The two weights add up to 1, and color.a makes the shadow fade with the panel.
            const float alpha = shadowAlpha * (layer == 0 ? 0.55f : 0.45f) * color.a;
            painter.AddQuads(texture, shadowQuads_, Theme::Shadow.WithAlpha(alpha));
        }
    }
    Image::Paint(painter);
}

bool RoundedPanel::HitTest(Vec2 local) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return false;
    const Rect r = rt->GetRect();
    if (!r.Contains(local)) return false;
    // Outside the round corners is outside the panel.
    const float rad = Radius(radius, r);
    // Clamping finds the nearest point of the rectangle inset by the radius; in a corner that is
    // the centre of the curve. On a 100 x 100 panel at the origin with radius 32, (5, 5) is
    // measured from (32, 32), about 38 away, and misses.
    const float cx = std::clamp(local.x, r.x + rad, r.xMax() - rad);
    const float cy = std::clamp(local.y, r.y + rad, r.yMax() - rad);
    return Vec2::Distance(local, {cx, cy}) <= rad;
}

}  // namespace tv
