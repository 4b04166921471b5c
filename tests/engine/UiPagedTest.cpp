// The paged scroll view: pages from the content's children, gliding and jumping to a page,
// and swipes that snap to the next page or back.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/FrameSteps.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PagedScrollView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Ui.h"
#include "support/UiFrame.h"

namespace tv {
namespace {

// Four pages in a view 1000 wide, centred on a 1080 screen, so its left edge is at x 40. One pixel
// is one canvas unit, so swipe distances compare directly with page widths. Page change events are
// collected in `changes` in the order they fire.
class UiPagedTest : public ::testing::Test {
protected:
    static constexpr float kPage = 1000;

    void SetUp() override {
        Time::Reset();
        Input::Reset();
        EventSystem::Current().Reset();
        World::SetCurrent(&world);
        Screen::Set(1080, 1920);
        GameObject* canvas = Ui::Canvas(world, "Canvas")->gameObject();
        view = Ui::PagedScrollView(canvas, "Pages");
        view.view.object->GetComponent<RectTransform>()->sizeDelta = {kPage, 800};
        // The cards start at 10 x 10 so that a page of full size proves the view resized it.
        for (int i = 0; i < 4; ++i) Ui::Card(view.view.content->gameObject(), "Page", {10, 10});
        view.pager->onPageChanged.AddListener([this](int page) { changes.push_back(page); });
        // Lets the pages be laid out before a test reads or swipes them.
        Frame();
    }
    void TearDown() override {
        // The event system is shared between tests, so it is reset while this world and its
        // objects still exist.
        EventSystem::Current().Reset();
        World::SetCurrent(nullptr);
    }
    void Frame(float dt = 1 / 60.0f) { test::UiFrame(world, dt); }
    void Frames(float seconds) {
        // Adding one half rounds to the nearest frame; plain truncation could drop one when the
        // product falls just under a whole number.
        for (int i = 0; i < int(seconds * 60 + 0.5f); ++i) Frame();
    }
    // The pointer is held for one frame and then moves in equal steps, one a frame, so `frames`
    // sets the speed: -120 over 3 frames is 40 pixels a frame, -150 over 30 just 5.
    void Swipe(float dx, int frames) {
        const Vec2 from{540, 960};
        Input::PointerDown(from);
        Frame();
        for (int i = 1; i <= frames; ++i) {
            Input::PointerMove(from + Vec2{dx * i / frames, 0});
            Frame();
        }
        Input::PointerUp(from + Vec2{dx, 0});
        Frame();
    }
    // How far the content shows toward later pages.
    float Shown() const { return -view.view.content->anchoredPosition.x; }

    World world;
    Ui::PagedView view;
    std::vector<int> changes;
};

TEST_F(UiPagedTest, PagesAreTheContentsChildrenEachTheSizeOfTheView) {
    EXPECT_EQ(view.pager->PageCount(), 4);
    RectTransform* third =
        view.view.content->gameObject()->GetChild(2)->GetComponent<RectTransform>();
    // Also shows that hidden pages close up later: x goes from 40 + 2000 to 40 + 1000.
    EXPECT_NEAR(third->GetRect().w, kPage, 1e-3f);
    EXPECT_NEAR(third->ScreenRect().x, 40 + 2 * kPage, 1e-3f);
    view.view.content->gameObject()->GetChild(1)->SetActive(false);
    Frame();
    EXPECT_EQ(view.pager->PageCount(), 3);
    EXPECT_NEAR(third->ScreenRect().x, 40 + kPage, 1e-3f) << "hidden pages close up";
}

TEST_F(UiPagedTest, GoToPageGlidesWithAnEaseOutAndJumpToPageDoesNot) {
    // The current page and its event change at the call, before the content has moved.
    view.pager->GoToPage(2);
    EXPECT_EQ(view.pager->CurrentPage(), 2);
    EXPECT_EQ(changes, std::vector<int>{2});
    Frames(0.1f);
    const float early = Shown();
    EXPECT_GT(early, 2 * kPage * 0.5f) << "ease-out: over half the way after a third of the time";
    EXPECT_LT(early, 2 * kPage);
    // Brings the total to 0.3 seconds, when the glide must have landed exactly and ended.
    Frames(0.2f);
    EXPECT_FLOAT_EQ(Shown(), 2 * kPage);
    EXPECT_FALSE(view.pager->IsGliding());

    view.pager->JumpToPage(0);
    EXPECT_FLOAT_EQ(Shown(), 0);
    view.pager->GoToPage(9);  // past the end: the last page
    EXPECT_EQ(view.pager->CurrentPage(), 3);
    Frames(0.35f);
    EXPECT_FLOAT_EQ(Shown(), 3 * kPage);
    // The jump reports its page too, and the request for page 9 is reported as 3, the page really
    // reached.
    EXPECT_EQ(changes, (std::vector<int>{2, 0, 3}));
}

// The cases run in order on one view, so each starts from the page before it: 0, 0, 1, 2, 1, 3.
// Distance or speed can turn a page: 300 of 1000 is enough when slow, 150 is not, and 120 is when
// quick. From page 1 a drag of -1600 shows about 2600, nearest to page 3.
TEST_F(UiPagedTest, SwipesSnapToAPage) {
    struct Case {
        const char* what;
        float dx;
        int frames, page;
    };
    const Case cases[] = {
        {"a slow short drag springs back", -150, 30, 0},
        {"a slow long drag turns the page", -300, 30, 1},
        {"a quick flick turns the page", -120, 3, 2},
        {"back by a long drag", 400, 30, 1},
        {"a drag over a page and a half lands on the nearest", -1600, 40, 3},
        {"no page after the last", -600, 20, 3},
    };
    for (const Case& c : cases) {
        Swipe(c.dx, c.frames);
        // Longer than the 0.3 second glide, so the position is read at rest and the next swipe
        // does not start in mid-glide.
        Frames(0.4f);
        EXPECT_EQ(view.pager->CurrentPage(), c.page) << c.what;
        EXPECT_NEAR(Shown(), c.page * kPage, 0.5f) << c.what;
    }
}

}  // namespace
}  // namespace tv
