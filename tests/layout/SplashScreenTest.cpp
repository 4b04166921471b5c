// The splash screen's artwork: the heart starts as pale numbered cells and is painted in, the
// whole animation is over before the splash's second is, and its two leaves are the pictures
// the splash behaviour is given.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TweenRunner.h"
#include "layout/screens/SplashScreen.h"
#include "shell/mySplash.h"
#include "support/TestApp.h"

namespace tv {
namespace {

using test::TestApp;

void Collect(GameObject* o, std::vector<GameObject*>& out) {
    out.push_back(o);
    for (GameObject* child : o->Children()) Collect(child, out);
}

std::vector<GameObject*> Subtree(const TestApp& app, const char* root) {
    std::vector<GameObject*> all;
    if (GameObject* o = app.Find(root)) Collect(o, all);
    return all;
}

bool Near(Rgba8 a, Rgba8 b, int tolerance = 12) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

class SplashScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        SplashScreen::Register();
        app.Load(SplashScreen::kName);
        app.Frames(1);
    }
    TestApp app;
};

TEST_F(SplashScreenTest, TheHeartIsPaintedInOverItsNumberedCells) {
    // A coral cell in the middle of the heart, away from the number it carries; 540 x 960
    // pixels, half a pixel a canvas unit.
    const int x = 261, y = 362;
    const Rgba8 pale{241, 232, 228, 255}, coral{255, 111, 97, 255};
    Bitmap first = app.Screenshot();
    ASSERT_FALSE(first.Empty());
    EXPECT_TRUE(Near(first.GetPixel(x, y), pale)) << "uncoloured at first";

    app.Wait(mySplash::kShowSeconds - 0.1f);
    Bitmap painted = app.Screenshot();
    EXPECT_TRUE(Near(painted.GetPixel(x, y), coral)) << "painted before the splash ends";
}

TEST_F(SplashScreenTest, TheAnimationIsOverBeforeTheSplashsSecond) {
    size_t animated = 0;
    for (GameObject* o : Subtree(app, "SplashCanvas"))
        if (auto* runner = o->GetComponent<TweenRunner>(); runner && runner->Count() > 0)
            ++animated;
    EXPECT_GT(animated, 50u) << "every cell, the leaves, the card and the name move";

    app.Wait(mySplash::kShowSeconds - 0.1f);
    for (GameObject* o : Subtree(app, "SplashCanvas")) {
        auto* runner = o->GetComponent<TweenRunner>();
        // Only the loading dots breathe for as long as the splash is up.
        if (!runner || o->Name() == "Dot") continue;
        EXPECT_EQ(runner->Count(), 0u) << o->Name() << " is still moving";
        EXPECT_EQ(o->LocalScale().x, 1.0f) << o->Name();
        if (auto* graphic = o->GetComponent<Graphic>()) {
            EXPECT_EQ(graphic->color.a, 1.0f) << o->Name();
        }
    }
}

TEST_F(SplashScreenTest, TheLeavesArePicturesInTheEmblem) {
    GameObject* holder = app.Find("Splash");
    ASSERT_NE(holder, nullptr);
    auto* splash = holder->GetComponent<mySplash>();
    ASSERT_NE(splash, nullptr);
    for (const ObjRef* leaf : {&splash->Leave1, &splash->Leave2}) {
        GameObject* o = leaf->Get();
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->Parent(), app.Find("SplashCanvas/Emblem"));
        auto* image = o->GetComponent<Image>();
        ASSERT_NE(image, nullptr) << o->Name();
        EXPECT_TRUE(image->sprite.IsValid()) << o->Name() << " has its picture";
    }
    EXPECT_EQ(splash->Leave1->Name(), "Leave1");
    EXPECT_EQ(splash->Leave2->Name(), "Leave2");
}

}  // namespace
}  // namespace tv
