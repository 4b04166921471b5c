// The five small behaviours the layout attaches to objects, each on a real screen in game time:
// a removal after a delay (0: at the end of the first frame), a slide show of the children, a
// pager that turns its own pages with a count of its own, a turn about three axes, and the
// playback speed of an object's animations.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/AutoDestroy.h"
#include "common/AutoRotate.h"
#include "common/AutoSlideShow.h"
#include "common/SliderAnimation.h"
#include "common/animSpeed.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PagedScrollView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/Ui.h"
#include "support/TestApp.h"

namespace tv {
namespace {

using test::TestApp;

// Frames of 1/60 s for this many seconds of game time.
void Seconds(TestApp& app, float seconds) {
    app.Frames(int(std::lround(seconds * 60)));
}

TEST(SmallBehavioursTest, AutoDestroyRemovesItsObjectAfterItsDelay) {
    for (float delay : {0.0f, 0.5f}) {
        SCOPED_TRACE(delay);
        TestApp app;
        ObjRef effect;
        app.Build([&](World& world) {
            GameObject* o = world.Create("Burst");
            o->AddComponent<AutoDestroy>()->delayTime = delay;
            effect = o;
        });
        EXPECT_TRUE(effect) << "not before its first frame";
        app.Frames(1);
        if (delay == 0) {
            EXPECT_FALSE(effect) << "gone at the end of its first frame";
            continue;
        }
        Seconds(app, 0.4f);
        EXPECT_TRUE(effect);
        Seconds(app, 0.2f);
        EXPECT_FALSE(effect);
    }
}

TEST(SmallBehavioursTest, AutoSlideShowCyclesThroughItsChildren) {
    for (int slides : {3, 1}) {
        SCOPED_TRACE(slides);
        TestApp app;
        GameObject* show = nullptr;
        app.Build([&](World& world) {
            show = world.Create("Slides");
            for (int i = 0; i < slides; ++i) world.Create("Slide", show)->SetActive(i == 0);
            show->AddComponent<AutoSlideShow>()->delayTime = 1;
        });
        if (slides == 1) show->GetChild(0)->SetActive(false);  // hidden by something else
        auto shown = [&] {
            std::vector<int> on;
            for (size_t i = 0; i < show->ChildCount(); ++i)
                if (show->GetChild(i)->ActiveSelf()) on.push_back(int(i));
            return on;
        };
        std::vector<std::vector<int>> seen;
        Seconds(app, 0.5f);
        for (int i = 0; i < 4; ++i) {
            Seconds(app, 1);
            seen.push_back(shown());
        }
        if (slides == 3)
            EXPECT_EQ(seen, (std::vector<std::vector<int>>{{1}, {2}, {0}, {1}}));
        else
            EXPECT_EQ(seen, (std::vector<std::vector<int>>(4, {0})))
                << "one slide is shown again at every switch";
    }
}

class SliderAnimationTest : public ::testing::Test {
protected:
    void Build(int pages) {
        app.Build([&](World& world) {
            GameObject* canvas = Ui::Canvas(world, "Canvas")->gameObject();
            Ui::PagedView view = Ui::PagedScrollView(canvas, "Pages");
            view.view.object->GetComponent<RectTransform>()->sizeDelta = {1000, 800};
            for (int i = 0; i < pages; ++i)
                Ui::Card(view.view.content->gameObject(), "Page", {10, 10});
            pager = view.pager;
            slider = view.view.object->AddComponent<SliderAnimation>();
            slider->changeTime = 1;
        });
        app.Frames(1);
    }
    // The page the pager settles on after `seconds`, glide included.
    int PageAfter(float seconds) {
        Seconds(app, seconds);
        return pager->CurrentPage();
    }
    TestApp app;
    PagedScrollView* pager = nullptr;
    SliderAnimation* slider = nullptr;
};

TEST_F(SliderAnimationTest, FourPagesAreVisitedInTurn) {
    Build(4);
    // Looked at halfway between turns, once each glide has settled.
    Seconds(app, 0.5f);
    std::vector<int> pages;
    for (int i = 0; i < 5; ++i) pages.push_back(PageAfter(1));
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 3, 0, 1}));
}

TEST_F(SliderAnimationTest, ASinglePageNeverMoves) {
    Build(1);
    EXPECT_EQ(PageAfter(3), 0);
    EXPECT_EQ(slider->slideID, 0);
}

TEST_F(SliderAnimationTest, StoppingKeepsTheTimeLeftAndAHandSwipeDoesNotChangeTheCount) {
    Build(4);
    Seconds(app, 0.6f);
    slider->StopSlide();
    EXPECT_EQ(PageAfter(3), 0) << "held while stopped";
    slider->ResumeSlide();
    EXPECT_EQ(PageAfter(0.3f), 0) << "0.4 s were left";
    EXPECT_EQ(PageAfter(0.5f), 1);
    // The player swipes to the last page; the slider goes on from its own count.
    pager->JumpToPage(3);
    EXPECT_EQ(PageAfter(1), 2);
}

TEST(SmallBehavioursTest, AutoRotateTurnsAboutEachAxisInGameTime) {
    TestApp app;
    GameObject* o = nullptr;
    app.Build([&](World& world) {
        o = world.Create("Star");
        o->SetLocalScale({2, 2, 1});
        o->AddComponent<AutoRotate>()->speed = {0, 180, 90};
    });
    app.Frames(1);
    Seconds(app, 0.5f);
    EXPECT_NEAR(o->LocalRotation(), 45 + 1.5f, 1) << "90 degrees a second about z";
    EXPECT_NEAR(o->LocalScale().x, 2 * std::cos((90 + 3) * 3.14159f / 180), 0.05f)
        << "edge on after a quarter turn about y";
    EXPECT_FLOAT_EQ(o->LocalScale().y, 2);
    Seconds(app, 0.5f);
    EXPECT_NEAR(o->LocalScale().x, -2, 0.05f) << "the back shows after half a turn";
    // While game time stands still nothing turns.
    app.GetEngine().SetFocus(false);
    const float before = o->LocalRotation();
    app.Frames(30);
    EXPECT_FLOAT_EQ(o->LocalRotation(), before);
}

TEST(SmallBehavioursTest, AnimSpeedSetsThePlaybackSpeedOfItsObjectsAnimations) {
    for (float speed : {2.0f, 0.5f}) {
        SCOPED_TRACE(speed);
        TestApp app;
        GameObject* o = nullptr;
        app.Build([&](World& world) {
            o = world.Create("Pulse");
            o->AddComponent<animSpeed>()->speed = speed;
        });
        app.Frames(1);
        Tweens::Play(o, "grow", Tweens::ScaleTo({1, 1, 1}, {3, 3, 1}, 1, Ease::Linear));
        Seconds(app, 0.5f);
        EXPECT_NEAR(o->LocalScale().x, speed == 2 ? 3 : 1.5f, 0.1f);
    }
}

}  // namespace
}  // namespace tv
