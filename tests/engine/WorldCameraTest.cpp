// The orthographic camera: conversions between screen pixels, viewport and world, its visible
// rectangle, and which camera is the main one.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/world/Camera.h"

namespace tv {
namespace {

// Checks an orthographic camera's coordinate conversions, visible rectangle and choice of main
// camera against hand-worked numbers. Tests build their cameras in the fixture's world, which
// SetUp makes current and TearDown empties before it clears the current pointer. The screen size
// is shared state: the two geometry tests set it before converting, and TearDown puts back 540 x
// 960 for whatever runs next.
class WorldCameraTest : public ::testing::Test {
protected:
    void SetUp() override { World::SetCurrent(&world); }
    void TearDown() override {
        world.DestroyAll();
        World::SetCurrent(nullptr);
        Screen::Set(540, 960);
    }
    // The size is half the visible height in world units. The world holds the object, so the
    // returned pointer is good only until that object is destroyed.
    Camera* MakeCamera(Vec3 at, float size, const char* tag = nullptr) {
        GameObject* o = world.Create("Camera");
        if (tag) o->SetTag(tag);
        o->SetPosition(at);
        auto* cam = o->AddComponent<Camera>();
        cam->orthographicSize = size;
        return cam;
    }
    World world;
};

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(WorldCameraTest, ScreenViewportAndWorldAgreeAtSeveralSizesAndPlaces) {
    struct Case {
        int w, h;
        Vec3 camera;
        float size;
        Vec3 screen;  // pixels from the bottom left, z in front of the camera
        Vec3 world;
    };
    // Half the width is size * w / h, so 5 * 540 / 960 = 2.8125. In the 1000 x 500 rows 20 units
    // cover 500 pixels, 25 to a unit: x 250 lies 250 pixels left of centre, so 16 - 10 = 6. World
    // z is the camera's z plus the screen z.
    const std::vector<Case> cases = {
        // Portrait phone, camera at the origin: the screen's centre and corners.
        {540, 960, {0, 0, -10}, 5, {270, 480, 10}, {0, 0, 0}},
        {540, 960, {0, 0, -10}, 5, {0, 0, 10}, {-2.8125f, -5, 0}},
        {540, 960, {0, 0, -10}, 5, {540, 960, 10}, {2.8125f, 5, 0}},
        // A board's home position (a 32 x 24 level).
        {540, 960, {16, 9.6f, -10}, 47, {0, 960, 0}, {16 - 47 * 0.5625f, 56.6f, -10}},
        // Landscape window, off-centre point.
        {1000, 500, {16, 9.6f, -10}, 10, {250, 375, 10}, {6, 14.6f, 0}},
        {1000, 500, {16, 9.6f, -10}, 10, {1000, 0, 10}, {36, -0.4f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.w << "x" << c.h << " point " << c.screen.x << "," << c.screen.y);
        Screen::Set(c.w, c.h);
        Camera* cam = MakeCamera(c.camera, c.size);
        ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world);
        ExpectNear(cam->WorldToScreenPoint(c.world), c.screen);
        // Only x and y are scaled to 0..1; the depth stays in world units.
        const Vec3 viewport{c.screen.x / float(c.w), c.screen.y / float(c.h), c.screen.z};
        ExpectNear(cam->WorldToViewportPoint(c.world), viewport);
        ExpectNear(cam->ViewportToWorldPoint(viewport), c.world);
        world.DestroyImmediate(cam->gameObject());
    }
}

TEST_F(WorldCameraTest, VisibleRectIsTwiceTheSizeHighAndFollowsTheAspect) {
    Screen::Set(540, 960);
    Camera* cam = MakeCamera({8, 6.4f, -10}, 31);
    const Rect r = cam->VisibleWorldRect();
    // 2 * 31 = 62 units high, whatever the screen's shape; only the width depends on the aspect.
    EXPECT_FLOAT_EQ(r.h, 62);
    EXPECT_FLOAT_EQ(r.w, 62 * 0.5625f);
    EXPECT_FLOAT_EQ(r.Center().x, 8);
    EXPECT_FLOAT_EQ(r.Center().y, 6.4f);
    // The viewport's corners are the rectangle's corners.
    ExpectNear(cam->ViewportToWorldPoint({0, 0, 10}), {r.x, r.y, 0});
    ExpectNear(cam->ViewportToWorldPoint({1, 1, 10}), {r.xMax(), r.yMax(), 0});
}

TEST_F(WorldCameraTest, MainPrefersTheTaggedCameraAndSkipsDisabledOnes) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* first = MakeCamera({0, 0, -10}, 5);
    EXPECT_EQ(Camera::Main(), first) << "without a tag, the first enabled camera";
    Camera* tagged = MakeCamera({0, 0, -10}, 5, Camera::kMainTag);
    EXPECT_EQ(Camera::Main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), first);
    // The tagged camera is still disabled here, so no candidate is left and the tag alone doesn't
    // bring it back.
    first->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    tagged->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), tagged);
    // The first camera's object is still inactive, so nothing can stand in for the destroyed one.
    world.DestroyImmediate(tagged->gameObject());
    EXPECT_EQ(Camera::Main(), nullptr) << "a destroyed camera leaves the registry";
}

}  // namespace
}  // namespace tv
