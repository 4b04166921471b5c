// Scroll views under the pointer: the drag threshold between a tap and a scroll, inertia after
// a flick, the edges (clamped and elastic), the wheel, and a disabled view.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/FrameSteps.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Ui.h"
#include "support/UiFrame.h"

namespace tv {
namespace {

class UiScrollTest : public ::testing::Test {
protected:
    static constexpr int kRows = 10;

    void SetUp() override {
        Time::Reset();
        Input::Reset();
        EventSystem::Current().Reset();
        World::SetCurrent(&world);
        Screen::Set(1080, 1920);
        GameObject* canvas = Ui::Canvas(world, "Canvas")->gameObject();
        // A 600 x 800 list in the middle of the screen (y 560..1360) with ten rows of 200.
        list = Ui::ScrollView(canvas, "List", false, true);
        list.object->GetComponent<RectTransform>()->sizeDelta = {600, 800};
        for (int i = 0; i < kRows; ++i) {
            Button* row = Ui::Button(list.content->gameObject(), "Row", "Row", {500, 200});
            row->onClick.AddListener([this, i] { clicked.push_back(i); });
        }
        Frame();
    }
    void TearDown() override {
        EventSystem::Current().Reset();
        World::SetCurrent(nullptr);
    }

    void Frame(float dt = 1 / 60.0f) { test::UiFrame(world, dt); }
    // Presses at `from`, moves to `to` in `steps` frames, and lets go there.
    void Drag(Vec2 from, Vec2 to, int steps) {
        Input::PointerDown(from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            Input::PointerMove(Vec2::Lerp(from, to, float(i) / steps));
            Frame();
        }
        Input::PointerUp(to);
        Frame();
    }
    float Offset() const { return list.content->anchoredPosition.y; }  // 0 = top

    World world;
    Ui::ScrollParts list;
    std::vector<int> clicked;
};

TEST_F(UiScrollTest, ASmallMoveIsATapAndALargerOneScrolls) {
    // The first row's top is 24 below the list's top edge (1360).
    const Vec2 row0{540, 1360 - 24 - 100};
    const float threshold = EventSystem::DragThreshold();
    Drag(row0, row0 + Vec2{0, threshold * 0.6f}, 3);
    EXPECT_EQ(clicked, std::vector<int>{0});
    EXPECT_EQ(Offset(), 0);

    clicked.clear();
    list.scroll->inertia = false;
    Drag(row0, row0 + Vec2{0, 300}, 10);
    EXPECT_TRUE(clicked.empty()) << "a scroll cancels the press";
    // The content follows the finger from the moment the drag began.
    EXPECT_NEAR(Offset(), 300 - 30, 1.0f);

    // A higher threshold on a denser screen.
    Screen::Set(1080, 1920, 480);
    EXPECT_NEAR(EventSystem::DragThreshold(), 3 * threshold, 1e-4f);
}

TEST_F(UiScrollTest, AFlickGlidesOnAndSlowsDown) {
    Drag({540, 900}, {540, 1100}, 4);  // 200 in 4 frames: fast
    const float released = Offset();
    EXPECT_GT(list.scroll->velocity.y, 1000);
    Frame();
    const float next = Offset();
    EXPECT_GT(next, released);
    float previousStep = next - released;
    for (int i = 0; i < 30; ++i) {
        const float before = Offset();
        Frame();
        const float step = Offset() - before;
        EXPECT_LE(step, previousStep + 1e-3f) << "inertia only ever slows down";
        previousStep = step;
    }
    for (int i = 0; i < 600; ++i) Frame();
    EXPECT_EQ(list.scroll->velocity, Vec2{});
    // decelerationRate is the velocity kept per second: a stiffer rate stops sooner.
    const float coasted = Offset() - released;
    list.content->anchoredPosition = {};
    list.scroll->decelerationRate = 0.01f;
    Frame();
    Drag({540, 900}, {540, 1100}, 4);
    const float start = Offset();
    for (int i = 0; i < 600; ++i) Frame();
    EXPECT_LT(Offset() - start, coasted * 0.7f);
}

TEST_F(UiScrollTest, EdgesHoldOrSpringBack) {
    const float bottom = 24 * 11 + 200 * kRows - 800;  // content height less the view
    struct Case {
        ScrollRect::MovementType type;
        float pull;  // finger movement; positive scrolls down the list
        float whileHeldMin, whileHeldMax, settled;
    };
    const Case cases[] = {
        {ScrollRect::MovementType::Clamped, -400, 0, 0, 0},
        {ScrollRect::MovementType::Clamped, 3000, bottom, bottom, bottom},
        // The drag starts on the first move (40, past the threshold), so the finger takes the
        // content 360 further. Elastic: pulled past the top by less than that, then back.
        {ScrollRect::MovementType::Elastic, -400, -300, -50, 0},
        {ScrollRect::MovementType::Unrestricted, -400, -361, -359, -360},
    };
    for (const Case& c : cases) {
        list.scroll->movementType = c.type;
        list.scroll->inertia = false;
        list.content->anchoredPosition = {};
        Frame();
        const Vec2 from{540, 900};
        Input::PointerDown(from);
        Frame();
        for (int i = 1; i <= 10; ++i) {
            Input::PointerMove(from + Vec2{0, c.pull * i / 10});
            Frame();
        }
        EXPECT_GE(Offset(), c.whileHeldMin) << int(c.type) << " " << c.pull;
        EXPECT_LE(Offset(), c.whileHeldMax) << int(c.type) << " " << c.pull;
        Input::PointerUp(from + Vec2{0, c.pull});
        for (int i = 0; i < 120; ++i) Frame();
        EXPECT_NEAR(Offset(), c.settled, 0.5f) << int(c.type) << " " << c.pull;
    }
    list.scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(Offset(), bottom, 0.01f);
    EXPECT_NEAR(list.scroll->verticalNormalizedPosition(), 0, 1e-4f);
    list.scroll->SetVerticalNormalizedPosition(1);
    EXPECT_NEAR(Offset(), 0, 0.01f);
}

TEST_F(UiScrollTest, TheViewportIsClippedEvenWhenTheLayoutForgotTheMask) {
    GameObject* canvas = world.Find("Canvas");
    Ui::ScrollParts bare = Ui::ScrollView(canvas, "Bare", true, false);
    bare.viewport->gameObject()->RemoveComponent(
        bare.viewport->gameObject()->GetComponent<RectMask>());
    Frame();
    EXPECT_NE(bare.viewport->gameObject()->GetComponent<RectMask>(), nullptr);
    EXPECT_EQ(bare.object->GetComponent<RectMask>(), nullptr) << "only the viewport clips";
}

TEST_F(UiScrollTest, RowsFarOutsideTheViewKeepTheirInsidesUntilTheyComeNear) {
    // Rows are 200 high with 24 between them; the view shows rows 0 to 3 of ten.
    auto label = [this](int row) {
        return list.content->gameObject()->GetChild(size_t(row))->FindChild("Label");
    };
    for (int row : {3, 9}) label(row)->GetComponent<RectTransform>()->anchoredPosition = {40, 0};
    Frame();
    EXPECT_EQ(label(3)->LocalPosition().x, 40) << "a row at the view's edge is laid out";
    EXPECT_EQ(label(9)->LocalPosition().x, 0) << "a row far below is not";
    const Rect row9Before =
        list.content->gameObject()->GetChild(9)->GetComponent<RectTransform>()->ScreenRect();

    list.scroll->movementType = ScrollRect::MovementType::Clamped;
    list.scroll->SetVerticalNormalizedPosition(0);  // the bottom of the list
    Frame();
    EXPECT_EQ(label(9)->LocalPosition().x, 40) << "scrolled into view, it catches up";
    const Rect row9 =
        list.content->gameObject()->GetChild(9)->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_GT(row9.y, row9Before.y) << "the row itself was placed all along";
    EXPECT_GE(row9.y, 560) << "and is inside the view now";
}

TEST_F(UiScrollTest, TheWheelScrollsTheViewUnderThePointer) {
    list.scroll->movementType = ScrollRect::MovementType::Clamped;
    Input::PointerMove({540, 900});
    Input::Wheel(-2);  // two notches toward the user: further down the list
    Frame();
    EXPECT_NEAR(Offset(), 2 * list.scroll->scrollSensitivity, 1e-3f);
    Input::Wheel(5);
    Frame();
    EXPECT_NEAR(Offset(), 0, 1e-3f) << "clamped at the top";
    Input::PointerMove({50, 50});  // outside the view
    Input::Wheel(-2);
    Frame();
    EXPECT_NEAR(Offset(), 0, 1e-3f);
}

TEST_F(UiScrollTest, ADisabledViewIgnoresDragsAndLeavesTheTapToTheRow) {
    list.scroll->SetEnabled(false);
    const Vec2 row0{540, 1360 - 24 - 100};
    Input::PointerDown(row0);
    Frame();
    Input::PointerMove(row0 + Vec2{0, 80});
    Frame();
    EXPECT_EQ(Offset(), 0);
    Input::PointerMove(row0);
    Frame();
    Input::PointerUp(row0);
    Frame();
    EXPECT_EQ(clicked, std::vector<int>{0});
    Input::PointerMove({540, 900});
    Input::Wheel(-2);
    Frame();
    EXPECT_EQ(Offset(), 0);

    // Switched off in the middle of a drag (a second finger landed): the drag stops there.
    list.scroll->SetEnabled(true);
    list.scroll->inertia = false;
    Input::PointerDown({540, 900});
    Frame();
    Input::PointerMove({540, 960});
    Frame();
    Input::PointerMove({540, 1000});
    Frame();
    const float held = Offset();
    EXPECT_NEAR(held, 40, 0.01f);
    list.scroll->SetEnabled(false);
    Input::PointerMove({540, 1200});
    Frame();
    EXPECT_EQ(Offset(), held);
    Input::PointerUp({540, 1200});
    Frame();
}

}  // namespace
}  // namespace tv
