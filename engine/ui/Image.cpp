#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace tv {
namespace {

// Maps local points of the image's rectangle to texture coordinates (top-left origin).
struct UvMap {
    Rect rect, uv;
    float U(float x) const { return uv.x + (x - rect.x) / rect.w * uv.w; }
    float V(float y) const { return uv.y + (rect.yMax() - y) / rect.h * uv.h; }

    void AddRect(float x0, float y0, float x1, float y1, std::vector<UiQuad>& out) const {
        if (x1 <= x0 || y1 <= y0) return;
        out.push_back({{Vec2{x0, y1}, Vec2{x1, y1}, Vec2{x1, y0}, Vec2{x0, y0}},
                       {U(x0), V(y1), U(x1) - U(x0), V(y0) - V(y1)}});
    }
    // A right triangle whose right angle is at `corner`; of the other two corners one is level
    // with it and one straight above or below it. Drawn as triangle 0-1-2 of a quad whose last
    // two corners coincide; the uv rectangle may be mirrored, which keeps every corner's
    // texture coordinate exact.
    void AddRightTriangle(Vec2 corner, Vec2 p, Vec2 q, std::vector<UiQuad>& out) const {
        const bool pLevel = std::fabs(p.y - corner.y) < std::fabs(p.x - corner.x);
        const Vec2 alongX = pLevel ? p : q, alongY = pLevel ? q : p;
        if (alongX.x == corner.x || alongY.y == corner.y) return;
        out.push_back(
            {{alongX, corner, alongY, alongY},
             {U(alongX.x), V(corner.y), U(corner.x) - U(alongX.x), V(alongY.y) - V(corner.y)}});
    }
};

Rect FitAspect(const Rect& r, Vec2 spriteSize) {
    if (spriteSize.x <= 0 || spriteSize.y <= 0 || r.w <= 0 || r.h <= 0) return r;
    const float aspect = spriteSize.x / spriteSize.y;
    if (r.w / r.h > aspect) {
        const float w = r.h * aspect;
        return {r.x + (r.w - w) * 0.5f, r.y, w, r.h};
    }
    const float h = r.w / aspect;
    return {r.x, r.y + (r.h - h) * 0.5f, r.w, h};
}

void Sliced(const Image::GeometryInput& in, std::vector<UiQuad>& out) {
    const Rect& r = in.rect;
    const Rect& uv = in.uv;
    // Borders in local units, shrunk together when the rectangle is smaller than they are.
    float l = in.border.x * in.borderScale, b = in.border.y * in.borderScale;
    float rr = in.border.z * in.borderScale, t = in.border.w * in.borderScale;
    if (l + rr > r.w && l + rr > 0) {
        const float k = r.w / (l + rr);
        l *= k;
        rr *= k;
    }
    if (b + t > r.h && b + t > 0) {
        const float k = r.h / (b + t);
        b *= k;
        t *= k;
    }
    const float xs[4] = {r.x, r.x + l, r.xMax() - rr, r.xMax()};
    const float ys[4] = {r.y, r.y + b, r.yMax() - t, r.yMax()};
    const float us[4] = {uv.x, uv.x + in.border.x / in.spriteSize.x * uv.w,
                         uv.xMax() - in.border.z / in.spriteSize.x * uv.w, uv.xMax()};
    // Texture rows run top-down, local rows bottom-up.
    const float vs[4] = {uv.yMax(), uv.yMax() - in.border.y / in.spriteSize.y * uv.h,
                         uv.y + in.border.w / in.spriteSize.y * uv.h, uv.y};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
            out.push_back({{Vec2{xs[col], ys[row + 1]}, Vec2{xs[col + 1], ys[row + 1]},
                            Vec2{xs[col + 1], ys[row]}, Vec2{xs[col], ys[row]}},
                           {us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]}});
        }
}

Vec2 Turn(Vec2 v, bool clockwise) {
    return clockwise ? Vec2{v.y, -v.x} : Vec2{-v.y, v.x};
}

// Half extent of the rectangle along an axis direction.
float Extent(const Rect& r, Vec2 dir) {
    return dir.x != 0 ? r.w * 0.5f : r.h * 0.5f;
}

// The sweep starts on an axis, so every quadrant it passes is whole and the last one is cut
// by one ray: a right triangle, or a rectangle and a right triangle.
void Radial(const Image::GeometryInput& in, const UvMap& map, std::vector<UiQuad>& out) {
    const Rect& r = in.rect;
    const Vec2 c = r.Center();
    static constexpr Vec2 kStarts[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    Vec2 s = kStarts[std::clamp(in.fillOrigin, 0, 3)];
    float sweep = Clamp01(in.fillAmount) * 4;  // in quadrants
    for (int q = 0; q < 4 && sweep > 0; ++q, sweep -= 1) {
        const Vec2 t = Turn(s, in.fillClockwise);
        const float a = Extent(r, s), b = Extent(r, t);
        auto at = [&](float along, float across) { return c + s * along + t * across; };
        if (sweep >= 1) {
            const Vec2 p0 = at(0, 0), p1 = at(a, b);
            map.AddRect(std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::max(p0.x, p1.x),
                        std::max(p0.y, p1.y), out);
        } else {
            const float angle = sweep * 1.57079633f;  // from s toward t
            const float tanA = std::tan(angle);
            if (a * tanA <= b) {
                // The ray leaves through the far side across from the start axis.
                map.AddRightTriangle(at(a, 0), at(0, 0), at(a, a * tanA), out);
            } else {
                const float cut = b / tanA;  // where the ray meets the far side along s
                const Vec2 p0 = at(cut, 0), p1 = at(a, b);
                map.AddRect(std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::max(p0.x, p1.x),
                            std::max(p0.y, p1.y), out);
                map.AddRightTriangle(at(cut, 0), at(0, 0), at(cut, b), out);
            }
        }
        s = t;
    }
}

}  // namespace

void Image::BuildGeometry(const GeometryInput& in, std::vector<UiQuad>& out) {
    if (in.rect.w <= 0 || in.rect.h <= 0) return;
    const bool sliced = in.type == Type::Sliced && in.spriteSize.x > 0 && in.spriteSize.y > 0 &&
                        in.border != Vec4{};
    GeometryInput g = in;
    if (in.preserveAspect && !sliced) g.rect = FitAspect(in.rect, in.spriteSize);
    const UvMap map{g.rect, g.uv};
    if (sliced) {
        Sliced(g, out);
        return;
    }
    if (in.type != Type::Filled || in.fillAmount >= 1) {
        map.AddRect(g.rect.x, g.rect.y, g.rect.xMax(), g.rect.yMax(), out);
        return;
    }
    if (in.fillAmount <= 0) return;
    if (in.fillMethod == FillMethod::Horizontal) {
        const float w = g.rect.w * in.fillAmount;
        if (in.fillOrigin == int(OriginHorizontal::Right))
            map.AddRect(g.rect.xMax() - w, g.rect.y, g.rect.xMax(), g.rect.yMax(), out);
        else
            map.AddRect(g.rect.x, g.rect.y, g.rect.x + w, g.rect.yMax(), out);
        return;
    }
    Radial(g, map, out);
}

Image::GeometryInput Image::MakeGeometryInput(UiPainter& painter, TextureId& texture) const {
    GeometryInput in;
    const RectTransform* rt = rectTransform();
    in.rect = rt ? rt->GetRect() : Rect{};
    Sprite s = sprite;
    if (!s.IsValid() && shape == Shape::Circle)
        s = painter.CircleSprite(std::min(in.rect.w, in.rect.h) * 0.5f * painter.PixelsPerUnit());
    // A stretched picture drawn from the level of its chain that fits (9-slice borders are
    // counted in the top level's texels, so a sliced image keeps it).
    if (s.smaller && type != Type::Sliced) {
        const Sprite& fit = s.ForPixels(std::max(in.rect.w, in.rect.h) * painter.PixelsPerUnit());
        const IntSize full = s.pixelSize;
        s = fit;
        s.pixelSize = full;  // the aspect and native size are the picture's, not the level's
    }
    if (s.IsValid()) {
        texture = s.texture;
        in.uv = s.uv;
        in.spriteSize = {float(s.pixelSize.w), float(s.pixelSize.h)};
        in.border = s.border;
        in.borderScale = s.pixelsPerUnit > 0 ? 100.0f / s.pixelsPerUnit : 1.0f;
    } else {
        texture = painter.WhiteTexture();
    }
    in.type = type;
    in.fillMethod = fillMethod;
    in.fillOrigin = fillOrigin;
    in.fillAmount = fillAmount;
    in.fillClockwise = fillClockwise;
    in.preserveAspect = preserveAspect;
    return in;
}

void Image::StampFields(DrawStamp& stamp) const {
    stamp.Add(sprite.texture).Add(sprite.uv).Add(sprite.pixelSize).Add(sprite.pixelsPerUnit);
    stamp.Add(sprite.border).Add(sprite.pivot);
    stamp.Add(shape).Add(type).Add(fillMethod).Add(fillOrigin).Add(fillAmount);
    stamp.Add(fillClockwise).Add(preserveAspect);
}

void Image::Paint(UiPainter& painter) {
    TextureId texture;
    const GeometryInput in = MakeGeometryInput(painter, texture);
    scratch_.clear();
    BuildGeometry(in, scratch_);
    painter.AddQuads(texture, scratch_, color);
}

Vec2 Image::PreferredSize() const {
    if (!sprite.IsValid()) return {-1, -1};
    const float k = sprite.pixelsPerUnit > 0 ? 100.0f / sprite.pixelsPerUnit : 1.0f;
    return {sprite.pixelSize.w * k, sprite.pixelSize.h * k};
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    const Vec2 size = PreferredSize();
    if (!rt || size.x < 0) return;
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
}

}  // namespace tv
