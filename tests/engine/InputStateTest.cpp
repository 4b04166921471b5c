// Input's per-frame state: events fed between frames become what game code reads in the next
// frame, and only in that frame where the reading is "this frame".
#include <gtest/gtest.h>

#include "engine/input/Input.h"

namespace tv {
namespace {

// Input is driven through static calls, so its state outlives any one fixture object. Resetting
// before and after each test keeps a pointer, finger or key left down at the end of a test from
// leaking into the next one.
class InputStateTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TEST_F(InputStateTest, PressAndReleaseWithinOneFrameStillShowDownThenUp) {
    Input::PointerDown({10, 20});
    Input::PointerUp({10, 20});
    // Both events are already in when the frame starts, so the release has to be held back. This
    // frame shows the press, and the release waits for the next BeginFrame although no further
    // event is fed.
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown());
    EXPECT_TRUE(Input::GetMouseButton()) << "a quick tap is held for the frame it began in";
    EXPECT_FALSE(Input::GetMouseButtonUp()) << "down and up must not land in one frame";
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButtonDown());
    EXPECT_TRUE(Input::GetMouseButtonUp());
    EXPECT_FALSE(Input::GetMouseButton());
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButtonUp()) << "an up is reported once";
}

TEST_F(InputStateTest, HeldPointerIsDownOnlyInItsFirstFrame) {
    Input::PointerDown({5, 5});
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown());
    Input::PointerMove({8, 9});
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButtonDown());
    EXPECT_TRUE(Input::GetMouseButton());
    EXPECT_EQ(Input::MousePosition(), Vec2(8, 9));
    Input::PointerUp({8, 9});
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp());
    EXPECT_FALSE(Input::GetMouseButton());
}

TEST_F(InputStateTest, TouchesCountTheMouseFirstAndReportMovementPerFrame) {
    // The finger arrives before the mouse, so finding the mouse at index 0 below shows that touch
    // order does not follow arrival order.
    Input::FingerDown(3, {200, 200});
    Input::PointerDown({100, 100});
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(100, 100)) << "the mouse is touch 0";
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 3);

    Input::FingerMove(3, {210, 195});
    Input::FingerMove(3, {230, 190});  // two moves in one frame add up
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    // The delta spans the whole frame, from (200, 200) to (230, 190). Keeping only the last move
    // would give (20, -5).
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vec2(30, -10));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    Input::FingerUp(3, {230, 190});
    Input::BeginFrame();
    // The lifted finger still counts for this one frame, which lets game code see its Ended phase.
    // The mouse was never released, so it alone remains after the next BeginFrame.
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 1) << "an ended finger is gone the frame after";
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0) << "out of range reads as an empty touch";
}

TEST_F(InputStateTest, WheelAxisSumsTheFramesNotchesAndResets) {
    Input::Wheel(1);
    Input::Wheel(2);
    Input::BeginFrame();
    // Three notches at 0.1 each. The sum belongs to this frame only, so the following frame reads
    // 0 without any event to cancel it.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.3f);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f) << "unknown axes read 0";
    Input::BeginFrame();
    EXPECT_EQ(Input::GetAxis("Mouse ScrollWheel"), 0.0f);
    Input::Wheel(-1);
    Input::BeginFrame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), -0.1f);
}

TEST_F(InputStateTest, KeysArePressedThisFrameOnceAndHeldUntilReleased) {
    Input::KeyDown(Key::Escape);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    EXPECT_TRUE(Input::GetKey(Key::Escape));
    EXPECT_FALSE(Input::GetKeyDown(Key::F));

    Input::KeyDown(Key::Escape);  // a repeat while held is not a new press
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
    EXPECT_TRUE(Input::GetKey(Key::Escape));

    Input::KeyUp(Key::Escape);
    // The release gets a frame of its own here, so the press that follows starts from a key
    // already read as up.
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKey(Key::Escape));
    Input::KeyDown(Key::Escape);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape)) << "released and pressed again: a new press";
}

TEST_F(InputStateTest, TypedTextBelongsToOneFrame) {
    Input::Type("Ab");
    // Pieces fed within one frame are appended in order, and a non-ASCII character must come
    // through whole.
    Input::Type("ç");
    Input::BeginFrame();
    EXPECT_EQ(Input::TypedText(), "Abç");
    Input::BeginFrame();
    EXPECT_EQ(Input::TypedText(), "");
}

}  // namespace
}  // namespace tv
