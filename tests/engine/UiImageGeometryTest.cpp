// The quads an Image is drawn with: which points of the rectangle a fill covers, and that
// every corner carries the texture coordinate of its place, including the one-triangle quads
// of radial fills.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/Image.h"

namespace tv {
namespace {

constexpr float kPi = 3.14159265f;

float Cross(Vec2 a, Vec2 b, Vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

bool InTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 p) {
    const float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
    const bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

float Area(Vec2 a, Vec2 b, Vec2 c) {
    return std::fabs(Cross(a, b, c)) * 0.5f;
}

// How many of the quads' triangles contain p (the batcher draws 0-1-2 and 0-2-3).
int Coverage(const std::vector<UiQuad>& quads, Vec2 p) {
    int n = 0;
    for (const UiQuad& q : quads) {
        const auto& c = q.corners;
        if (Area(c[0], c[1], c[2]) > 0 && InTriangle(c[0], c[1], c[2], p)) ++n;
        if (Area(c[0], c[2], c[3]) > 0 && InTriangle(c[0], c[2], c[3], p)) ++n;
    }
    return n;
}

// Each corner gets a corner of the uv rectangle; on a drawn triangle it must be the texture
// coordinate of that point of the image (uv rectangle 0..1 over `rect`, v from the top).
void ExpectExactUvs(const std::vector<UiQuad>& quads, const Rect& rect, const char* what) {
    for (const UiQuad& q : quads) {
        const Vec2 uv[4] = {{q.uv.x, q.uv.y},
                            {q.uv.x + q.uv.w, q.uv.y},
                            {q.uv.x + q.uv.w, q.uv.y + q.uv.h},
                            {q.uv.x, q.uv.y + q.uv.h}};
        const bool drawn[4] = {true, true, true,
                               Area(q.corners[0], q.corners[2], q.corners[3]) > 0};
        for (int i = 0; i < 4; ++i) {
            if (!drawn[i]) continue;
            const Vec2 p = q.corners[i];
            EXPECT_NEAR(uv[i].x, (p.x - rect.x) / rect.w, 1e-4f) << what;
            EXPECT_NEAR(uv[i].y, (rect.yMax() - p.y) / rect.h, 1e-4f) << what;
        }
    }
}

TEST(UiImageGeometryTest, RadialFillCoversExactlyItsSectorFromEveryOrigin) {
    const Rect rect{-100, -50, 200, 100};  // not square: rays cross both kinds of edge
    const Vec2 starts[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};  // Bottom, Right, Top, Left
    for (int origin = 0; origin < 4; ++origin) {
        for (bool clockwise : {true, false}) {
            for (float amount : {0.0f, 0.07f, 0.25f, 0.31f, 0.5f, 0.62f, 0.93f, 1.0f}) {
                Image::GeometryInput in;
                in.rect = rect;
                in.type = Image::Type::Filled;
                in.fillMethod = Image::FillMethod::Radial360;
                in.fillOrigin = origin;
                in.fillClockwise = clockwise;
                in.fillAmount = amount;
                std::vector<UiQuad> quads;
                Image::BuildGeometry(in, quads);
                const std::string what = "origin " + std::to_string(origin) +
                                         (clockwise ? " cw " : " ccw ") + std::to_string(amount);
                ExpectExactUvs(quads, rect, what.c_str());
                // Sample points off the axes and diagonals, so none lies on a shared edge.
                int wrong = 0;
                for (float y = -48.3f; y < 50; y += 7.1f) {
                    for (float x = -97.7f; x < 100; x += 9.3f) {
                        const Vec2 s = starts[origin];
                        // Angle from the start direction, in the direction of the sweep.
                        float a = std::atan2(s.x * y - s.y * x, s.x * x + s.y * y);
                        if (clockwise) a = -a;
                        if (a < 0) a += 2 * kPi;
                        const int expected = a < amount * 2 * kPi ? 1 : 0;
                        if (Coverage(quads, {x, y}) != expected) ++wrong;
                    }
                }
                EXPECT_EQ(wrong, 0) << what;
            }
        }
    }
}

TEST(UiImageGeometryTest, HorizontalSlicedAndAspectGeometry) {
    Image::GeometryInput in;
    in.rect = {0, 0, 200, 100};
    in.uv = {0.5f, 0, 0.5f, 1};  // the right half of a texture
    in.type = Image::Type::Filled;
    in.fillAmount = 0.25f;
    std::vector<UiQuad> quads;
    Image::BuildGeometry(in, quads);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].corners[0], Vec2(0, 100));
    EXPECT_EQ(quads[0].corners[2], Vec2(50, 0));
    EXPECT_EQ(quads[0].uv, Rect(0.5f, 0, 0.125f, 1)) << "the picture is cut, not squeezed";
    in.fillOrigin = int(Image::OriginHorizontal::Right);
    quads.clear();
    Image::BuildGeometry(in, quads);
    EXPECT_EQ(quads[0].corners[0], Vec2(150, 100));
    EXPECT_EQ(quads[0].uv, Rect(0.875f, 0, 0.125f, 1));

    // 9-slice: corners keep their border (2 units a texel here) at any size, until the
    // rectangle is too small for them and they shrink together.
    in = {};
    in.type = Image::Type::Sliced;
    in.spriteSize = {40, 40};
    in.border = {10, 5, 10, 15};  // left, bottom, right, top
    in.borderScale = 2;
    for (const Rect r : {Rect{0, 0, 300, 200}, Rect{0, 0, 30, 20}}) {
        in.rect = r;
        quads.clear();
        Image::BuildGeometry(in, quads);
        const float k = std::min(1.0f, r.w / 40);  // 20 + 20 wide borders at full size
        const float kv = std::min(1.0f, r.h / 40);
        const UiQuad& bottomLeft = quads.front();
        EXPECT_NEAR(bottomLeft.corners[1].x - bottomLeft.corners[0].x, 20 * k, 1e-4f);
        EXPECT_NEAR(bottomLeft.corners[0].y - bottomLeft.corners[3].y, 10 * kv, 1e-4f);
        EXPECT_NEAR(bottomLeft.uv.w, 0.25f, 1e-5f) << "texture slices never change";
        EXPECT_NEAR(bottomLeft.uv.y, 1 - 5 / 40.0f, 1e-5f);
        float area = 0;
        for (const UiQuad& q : quads)
            area += (q.corners[1].x - q.corners[0].x) * (q.corners[0].y - q.corners[3].y);
        EXPECT_NEAR(area, r.w * r.h, 1e-2f) << "the slices tile the rectangle";
    }

    // Preserve aspect: a 2:1 picture in a square sits centred at full width.
    in = {};
    in.rect = {0, 0, 100, 100};
    in.spriteSize = {64, 32};
    in.preserveAspect = true;
    quads.clear();
    Image::BuildGeometry(in, quads);
    EXPECT_EQ(quads[0].corners[3], Vec2(0, 25));
    EXPECT_EQ(quads[0].corners[1], Vec2(100, 75));
}

}  // namespace
}  // namespace tv
