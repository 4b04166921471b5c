// Toasts drawn over the game: a bubble that shows, stacks, replaces a repeat of itself, stays
// across a screen load and goes by itself after the platform's duration.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/PixelBuffer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screens.h"
#include "engine/core/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ToastLayer.h"
#include "engine/ui/Ui.h"
#include "engine/world/ScreenCapture.h"
#include "platform/services/Services.h"
#include "platform/services/Toasts.h"
#include "support/TestApp.h"

namespace tv {
namespace {

using test::TestApp;
using Texts = std::vector<std::string>;

void Toast(const std::string& text, Toasts::Duration d = Toasts::Duration::Long) {
    Services::Current().toasts->Show(text, d);
}

ToastLayer& Layer(TestApp& app) {
    return ToastLayer::In(app.GetWorld());
}

void BuildWhiteScreen(TestApp& app) {
    app.Build([](World& w) {
        Ui::Panel(Ui::Canvas(w, "Screen")->gameObject(), "White", Color::White());
    });
}

TEST(ToastLayerTest, ABubbleShowsOverTheGameAndGoesAfterItsDuration) {
    TestApp app;
    BuildWhiteScreen(app);
    Toast("Color added in palette");
    app.Wait(0.5f);
    EXPECT_EQ(Layer(app).Shown(), Texts{"Color added in palette"});
    GameObject* bubble = app.Find("ToastLayer/Toast");
    ASSERT_NE(bubble, nullptr);
    EXPECT_NE(app.DumpTree().find("Color added in palette"), std::string::npos);
    // The pill is dark over the white screen.
    const Rect r = bubble->GetComponent<RectTransform>()->ScreenRect();
    const Bitmap shot = app.Screenshot();
    const Rgba8 middle = shot.GetPixel(int(r.x + 12), shot.Height() - int(r.Center().y));
    EXPECT_LT(middle.r, 90);
    // About 3.5 s for a long toast, 2 s for a short one.
    app.Wait(2.8f);
    EXPECT_EQ(Layer(app).Shown().size(), 1u);
    app.Wait(0.4f);
    EXPECT_TRUE(Layer(app).Shown().empty());
    app.Frames(1);
    EXPECT_EQ(app.Find("ToastLayer/Toast"), nullptr);
    Toast("short", Toasts::Duration::Short);
    app.Wait(2.1f);
    EXPECT_TRUE(Layer(app).Shown().empty());
}

TEST(ToastLayerTest, BubblesStackUpToThreeAndARepeatRestartsTheNewest) {
    TestApp app;
    ToastLayer::SetSpot(nullptr);  // the default: near the bottom
    BuildWhiteScreen(app);
    Toast("one");
    Toast("two");
    app.Wait(2.0f);
    Toast("two");  // the same text again: the newest bubble starts over, no copy
    EXPECT_EQ(Layer(app).Shown(), (Texts{"one", "two"}));
    app.Wait(2.0f);
    EXPECT_EQ(Layer(app).Shown(), Texts{"two"});
    Toast("three");
    Toast("four");
    Toast("five");
    EXPECT_EQ(Layer(app).Shown(), (Texts{"three", "four", "five"}));
    app.Frames(1);
    // Newest lowest: each older bubble sits above the one after it.
    std::vector<float> heights;
    for (GameObject* b : app.Find("ToastLayer")->Children())
        if (!b->IsDestroyed()) heights.push_back(b->GetComponent<RectTransform>()->ScreenRect().y);
    ASSERT_EQ(heights.size(), 3u);
    EXPECT_GT(heights[0], heights[1]);
    EXPECT_GT(heights[1], heights[2]);
}

// The game names a spot per screen; bubbles keep it (following a change of it from one frame
// to the next), stack away from its edge and wrap to its width.
TEST(ToastLayerTest, BubblesSitAtTheSpotTheGameNames) {
    TestApp app;  // 540 x 960: half the reference
    BuildWhiteScreen(app);
    struct Case {
        const char* what;
        ToastLayer::Spot spot;
        float edgeGap;  // screen pixels between the spot's edge and the nearest bubble
    };
    const Case cases[] = {
        {"the default", {}, ToastLayer::kBottom / 2},
        {"from the top, centred", {true, 190, -1, ToastLayer::kMaxWidth}, 95},
        {"from the top, at the left, narrow", {true, 20, 40, 520}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ToastLayer::SetSpot([spot = c.spot] { return spot; });
        Toast(std::string("older ") + c.what);
        Toast(std::string("newer, a text long enough to wrap where the spot is narrow: ") + c.what);
        app.Frames(2);
        std::vector<Rect> rects;
        for (GameObject* b : app.Find("ToastLayer")->Children())
            if (!b->IsDestroyed()) rects.push_back(b->GetComponent<RectTransform>()->ScreenRect());
        ASSERT_GE(rects.size(), 2u);
        const Rect older = rects[rects.size() - 2], newer = rects.back();
        const float screenH = 960;
        const float gap = c.spot.fromTop ? screenH - newer.yMax() : newer.y;
        EXPECT_NEAR(gap, c.edgeGap, 1.0f) << "the newest nearest the edge";
        if (c.spot.fromTop) {
            EXPECT_LT(older.yMax(), newer.y + 0.5f);
        } else {
            EXPECT_GT(older.y, newer.yMax() - 0.5f);
        }
        EXPECT_LE(newer.w, c.spot.maxWidth / 2 + 0.5f);
        if (c.spot.left >= 0) {
            EXPECT_NEAR(newer.x, c.spot.left / 2, 0.6f);
        } else {
            EXPECT_NEAR(newer.Center().x, 270, 0.6f);
        }
        app.Wait(ToastLayer::kLongSeconds + 0.2f);
    }
    ToastLayer::SetSpot(nullptr);
}

// What the game reads of its own screen at the end of a frame, as the thumbnail capture does.
struct SelfCapture : BehaviourT<SelfCapture> {
    Rect rect;
    PixelBuffer pixels;
    void Start() override { StartCoroutine(Read()); }
    Task Read() {
        co_await EndOfFrame();
        pixels = ScreenCapture::ReadPixels(rect);
    }
};

TEST(ToastLayerTest, TheGamesOwnCaptureNeverContainsABubble) {
    TestApp app;
    BuildWhiteScreen(app);
    Toast("Saving your drawing");
    app.Wait(0.5f);
    const Rect r = app.Find("ToastLayer/Toast")->GetComponent<RectTransform>()->ScreenRect();
    auto* capture = app.GetWorld().Create("Capture")->AddComponent<SelfCapture>();
    capture->rect = {r.x + 8, r.Center().y, 4, 4};
    const Bitmap shot = app.Screenshot();
    ASSERT_FALSE(capture->pixels.Empty());
    EXPECT_EQ(capture->pixels.rgba[0], 255) << "white screen under the bubble";
    EXPECT_LT(shot.GetPixel(int(r.x + 9), shot.Height() - int(r.Center().y) - 2).r, 90)
        << "the screenshot shows the bubble";
}

TEST(ToastLayerTest, ABubbleStaysUpAcrossAScreenLoad) {
    TestApp app;
    if (!Screens::Exists("ToastNext"))
        Screens::Register("ToastNext", [](World& w) { w.Create("Next"); });
    BuildWhiteScreen(app);
    Toast("Cannot save empty project");
    Screens::Load("ToastNext");
    app.Frames(3);
    EXPECT_EQ(Screens::CurrentName(), "ToastNext");
    EXPECT_EQ(Layer(app).Shown(), Texts{"Cannot save empty project"});
    EXPECT_NE(app.Find("ToastLayer/Toast"), nullptr);
}

}  // namespace
}  // namespace tv
