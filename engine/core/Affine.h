#pragma once
// 2-D affine transform (rotation about z, non-uniform scale, translation) plus a depth value.
// The game is flat; z only orders the camera and sprites.
#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace tv {

struct Affine {
    float a = 1, b = 0, c = 0, d = 1;  // columns: (a, b) is the x axis, (c, d) the y axis
    float tx = 0, ty = 0, tz = 0;

    static Affine Make(Vec3 pos, float rotDeg, Vec3 scale) {
        float r = rotDeg * 3.14159265358979f / 180.0f;
        float cs = std::cos(r), sn = std::sin(r);
        return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, pos.x, pos.y, pos.z};
    }
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty,
                tz + o.tz};
    }
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec3 Apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // The axis-aligned box around the rectangle's four corners once transformed: what a grid
    // under a rotated or scaled parent must cover of a view.
    Rect Bounds(const Rect& r) const {
        const Vec2 corners[4] = {Apply(Vec2{r.x, r.y}), Apply(Vec2{r.xMax(), r.y}),
                                 Apply(Vec2{r.x, r.yMax()}), Apply(Vec2{r.xMax(), r.yMax()})};
        float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
        for (const Vec2& p : corners) {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
    Affine Inverse() const {
        float det = a * d - b * c;
        if (det == 0) return {0, 0, 0, 0, 0, 0, -tz};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty), -tz};
    }
    Vec2 Scale() const { return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)}; }
    float RotationDeg() const { return std::atan2(b, a) * 180.0f / 3.14159265358979f; }
};

}  // namespace tv
