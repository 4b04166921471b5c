// Named animations: replacing one by name, removing and asking about one, loops and
// ping-pong, delays, unscaled time, and what they animate.
#include <gtest/gtest.h>

#include "engine/core/FrameSteps.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TweenRunner.h"
#include "engine/ui/Tweens.h"

namespace tv {
namespace {

// Plays named animations on world objects, steps time in fixed frames and checks the animated
// values along the way. Tweens starts, finds and removes animations by object and name, and a
// TweenRunner on the object holds the running ones. Linear easing is used wherever a value is
// checked midway, so that the expected number follows directly from the elapsed time. The clock
// and its scale are shared outside the fixture, so SetUp and TearDown restore them around each
// test.
class UiTweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        World::SetCurrent(&world);
        obj = world.Create("Panel");
    }
    void TearDown() override {
        // One test stops time; left at 0, the scale would carry over into whatever runs next in
        // this process.
        Time::SetTimeScale(1);
        World::SetCurrent(nullptr);
    }
    // Frames of 0.1 s.
    void Run(float seconds) {
        // Adding 0.5 rounds to the nearest frame count, so that 0.6 s gives six frames even if the
        // float product falls just under 6.
        for (int i = 0; i < int(seconds * 10 + 0.5f); ++i) FrameSteps::Run(world, 0.1f);
    }
    float ScaleX() const { return obj->LocalScale().x; }

    World world;
    GameObject* obj = nullptr;
};

TEST_F(UiTweenTest, PlayingANameAgainReplacesThatAnimation) {
    int firstDone = 0, secondDone = 0;
    TweenSpec grow = Tweens::ScaleTo({0, 0, 1}, {1, 1, 1}, 1.0f, Ease::Linear);
    grow.onComplete = [&] { ++firstDone; };
    Tweens::Play(obj, "pop", grow);
    // Lasts 5 s, longer than the 1.6 s this test runs, so it must still be there at the end.
    Tweens::Play(obj, "fade", Tweens::FadeTo(1, 0, 5));
    Run(0.5f);
    EXPECT_NEAR(ScaleX(), 0.5f, 1e-4f);

    TweenSpec shrink = Tweens::ScaleTo({}, {2, 2, 1}, 1.0f, Ease::Linear);
    shrink.useFrom = false;  // from wherever the object is now
    shrink.onComplete = [&] { ++secondDone; };
    Tweens::Play(obj, "pop", shrink);
    // The second "pop" took the first one's place; adding it beside the first would give three.
    EXPECT_EQ(obj->GetComponent<TweenRunner>()->Count(), 2u);
    Run(0.5f);
    // Starts from the 0.5 reached so far and is halfway to 2, which is 1.25. Starting from the
    // empty value in the spec would give 1.
    EXPECT_NEAR(ScaleX(), 0.5f + (2 - 0.5f) * 0.5f, 1e-4f);
    // One frame more than the half second left, so the end is passed for certain and the value
    // must stop at 2.
    Run(0.6f);
    EXPECT_FLOAT_EQ(ScaleX(), 2);
    EXPECT_EQ(firstDone, 0) << "a replaced animation never completes";
    EXPECT_EQ(secondDone, 1);
    EXPECT_FALSE(Tweens::Has(obj, "pop"));
    EXPECT_TRUE(Tweens::Has(obj, "fade"));
}

TEST_F(UiTweenTest, RemovingStopsAnAnimationWhereItIs) {
    bool done = false;
    TweenSpec move = Tweens::MoveTo({0, 0, 0}, {100, 50, 0}, 1.0f, Ease::Linear);
    move.onComplete = [&] { done = true; };
    Tweens::Play(obj, "slide", move);
    Run(0.6f);
    const Vec3 at = obj->LocalPosition();
    EXPECT_TRUE(Tweens::Has(obj, "slide"));
    EXPECT_TRUE(Tweens::Remove(obj, "slide"));
    // The result tells whether something was removed, so a second call for the same name reports
    // false.
    EXPECT_FALSE(Tweens::Remove(obj, "slide"));
    EXPECT_FALSE(Tweens::Has(obj, "slide"));
    // Goes well past the time at which the animation would have ended, so a late write or callback
    // would show.
    Run(1);
    EXPECT_EQ(obj->LocalPosition(), at);
    EXPECT_FALSE(done);
    EXPECT_FALSE(Tweens::Has(world.Create("Other"), "slide"));
}

TEST_F(UiTweenTest, LoopsPingPongAndDelays) {
    // A loop count of -1 repeats without end, and with pingPong every second round runs backward.
    // At 1.3 s the second round is 0.3 in, so the value is 1 - 0.3 = 0.7; at 10.5 s ten rounds are
    // done and the eleventh runs forward, giving 0.5. A delay comes first: 1.0 s with a delay of
    // 0.5 s is 0.5 into the animation.
    struct Case {
        const char* what;
        int loops;
        bool pingPong;
        float delay, at, value;
        bool running;
    };
    // Linear 0 -> 1 over 1 s; `at` seconds of frames after Play.
    const Case cases[] = {
        {"once, halfway", 1, false, 0, 0.5f, 0.5f, true},
        {"once, done", 1, false, 0, 1.5f, 1.0f, false},
        {"twice, second round", 2, false, 0, 1.5f, 0.5f, true},
        {"ping-pong, on the way back", 2, true, 0, 1.3f, 0.7f, true},
        {"ping-pong, ends where it began", 2, true, 0, 2.5f, 0.0f, false},
        {"forever", -1, true, 0, 10.5f, 0.5f, true},
        {"delayed, untouched until it starts", 1, false, 0.5f, 0.4f, 7.0f, true},
        {"delayed, then running", 1, false, 0.5f, 1.0f, 0.5f, true},
    };
    for (const Case& c : cases) {
        // A value outside the 0 to 1 range of the animation, so a delayed one that wrote its start
        // value too early would be noticed.
        obj->SetLocalScale({7, 7, 7});
        TweenSpec s = Tweens::ScaleTo({0, 0, 0}, {1, 1, 1}, 1.0f, Ease::Linear);
        s.loops = c.loops;
        s.pingPong = c.pingPong;
        s.delay = c.delay;
        Tweens::Play(obj, "t", s);
        Run(c.at);
        EXPECT_NEAR(ScaleX(), c.value, 1e-4f) << c.what;
        EXPECT_EQ(Tweens::Has(obj, "t"), c.running) << c.what;
        // Some cases are still running here, one of them endlessly, and would otherwise reach into
        // the next.
        Tweens::RemoveAll(obj);
        Time::Reset();
    }
}

TEST_F(UiTweenTest, UnscaledAnimationsRunWhileTimeIsStopped) {
    GameObject* other = world.Create("Other");
    Tweens::Play(obj, "scaled", Tweens::ScaleTo({0, 0, 0}, {1, 1, 1}, 1, Ease::Linear));
    TweenSpec u = Tweens::ScaleTo({0, 0, 0}, {1, 1, 1}, 1, Ease::Linear);
    u.unscaledTime = true;
    Tweens::Play(other, "unscaled", u);
    Run(0.2f);
    Time::SetTimeScale(0);
    // Both animations have run 0.2 s by now. The scaled one must stay there, while the other goes
    // on for 0.5 s and reaches 0.7.
    const float frozen = ScaleX();
    Run(0.5f);
    EXPECT_FLOAT_EQ(ScaleX(), frozen);
    EXPECT_NEAR(other->LocalScale().x, 0.7f, 1e-4f);
}

TEST_F(UiTweenTest, AlphaAndColourGoToTheGroupOrTheGraphic) {
    auto* image = obj->AddComponent<Image>();
    Tweens::Play(obj, "fade", Tweens::FadeTo(1, 0, 1, Ease::Linear));
    // Filled in by hand: the property selects what is animated, and the colour fields supply its
    // ends.
    TweenSpec tint;
    tint.property = TweenProperty::Color;
    tint.fromColor = Color(1, 0, 0);
    tint.toColor = Color(0, 0, 1);
    tint.duration = 1;
    tint.ease = Ease::Linear;
    Tweens::Play(obj, "tint", tint);
    Run(0.6f);
    // Without a canvas group both animate the image.
    EXPECT_NEAR(image->color.r, 0.4f, 1e-4f);
    // At 0.6 of the way from red to blue, red is down to 0.4 and blue is up to 0.6.
    EXPECT_NEAR(image->color.b, 0.6f, 1e-4f);

    GameObject* panel = world.Create("Group");
    auto* group = panel->AddComponent<CanvasGroup>();
    // The panel has both a group and a graphic, so the fade has a choice to make.
    auto* inner = panel->AddComponent<Image>();
    Tweens::Play(panel, "fade", Tweens::FadeTo(1, 0, 1, Ease::Linear));
    Run(0.6f);
    EXPECT_NEAR(group->alpha, 0.4f, 1e-4f);
    EXPECT_EQ(inner->color.a, 1) << "with a group, the graphic is left alone";

    // A clone gets the object, not its running animations.
    GameObject* copy = world.Instantiate(panel);
    EXPECT_FALSE(Tweens::Has(copy, "fade"));
    // Cloning must not take the animation away from the original, which is 0.6 s into its 1 s.
    EXPECT_TRUE(Tweens::Has(panel, "fade"));
}

}  // namespace
}  // namespace tv
