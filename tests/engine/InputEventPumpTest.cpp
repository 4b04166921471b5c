// SDL events as the event pump turns them into Input: window units and normalised finger
// positions become bottom-left pixels, the first finger drives the pointer, SDL's synthetic
// mouse events are not counted twice, and the phone's back key is Escape.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/loop/EventPump.h"

namespace tv {
namespace {

// A high-DPI window of 540 x 960 units drawn at 1080 x 1920 pixels.
constexpr int kW = 1080, kH = 1920;
// Pixels per window unit. Mouse positions are scaled by it, while finger positions are fractions
// of the window and scale by kW and kH instead.
constexpr float kScale = 2;

// The helpers push hand-made events into SDL's real queue, and Frame() lets the pump drain it into
// Input. Input is static state shared by all tests, so it is reset at both ends.
class InputEventPumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        // Drops whatever is already queued, so that a test sees only the events it pushes.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        Input::Reset();
    }
    void TearDown() override {
        Input::Reset();
        // SDL counts subsystem starts, so each successful init needs this matching quit.
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }
    void Frame() {
        // The pump must run before BeginFrame, so that the events pushed so far count in the frame
        // the test then checks.
        pump.Pump(kW, kH, kScale);
        Input::BeginFrame();
    }
    // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
    // value on failure. A failed assertion leaves only this helper; the test itself goes on.
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    static void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        Push(e);
    }
    // x and y run from 0 to 1 from the window's top left. The event's own dx and dy stay 0.
    static void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Push(e);
    }
    static void KeyEvent(Uint32 type, SDL_Keycode code, int repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = code;
        e.key.repeat = Uint8(repeat);
        Push(e);
    }
    static void Window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        Push(e);
    }

    // Declared before pump, whose handlers append to it, so it is built first and destroyed last.
    std::vector<std::string> calls;
    EventPump pump{WindowEventHandlers{
        .quit = [this] { calls.push_back("quit"); },
        .focus = [this](bool on) { calls.push_back(on ? "focus" : "unfocus"); },
        .pause = [this](bool on) { calls.push_back(on ? "pause" : "resume"); },
        .resized = [this] { calls.push_back("resized"); },
    }};
};

TEST_F(InputEventPumpTest, MouseInWindowUnitsBecomesBottomLeftPixels) {
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown());
    // x is 10 * 2 = 20. y is 20 * 2 = 40 pixels from the top, which is 1920 - 40 = 1880 from the
    // bottom.
    EXPECT_EQ(Input::MousePosition(), Vec2(20, kH - 40));
    EXPECT_FALSE(Input::PointerIsTouch());
}

TEST_F(InputEventPumpTest, MouseEventsSynthesisedFromTouchesAreDropped) {
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_TOUCH_MOUSEID);
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown());
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputEventPumpTest, FirstFingerDrivesThePointerAndLaterOnesAreTouches) {
    // Cut to 32 bits this id would become 0, so the test also covers ids that need the full width.
    const SDL_FingerID big = SDL_FingerID(1) << 40;  // real ids can be anything
    Finger(SDL_FINGERDOWN, big, 0.5f, 0.25f);
    Finger(SDL_FINGERDOWN, 7, 0.25f, 0.75f);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown()) << "a tap reads as a click on a phone";
    EXPECT_TRUE(Input::PointerIsTouch()) << "a click a finger made";
    // The first finger: 0.5 * 1080 = 540 across, and (1 - 0.25) * 1920 = 1440 up from the bottom.
    EXPECT_EQ(Input::MousePosition(), Vec2(540, 1440));
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).position, Vec2(270, 480));

    Finger(SDL_FINGERMOTION, 7, 0.5f, 0.75f);
    Frame();
    // (0.5 - 0.25) * 1080 = 270. Since the pushed event carries no movement of its own, the delta
    // has to come from the two positions.
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vec2(270, 0));

    Finger(SDL_FINGERUP, big, 0.5f, 0.25f);
    Frame();
    // The pointer is released with its own finger, although finger 7 is still down.
    EXPECT_TRUE(Input::GetMouseButtonUp());
    Finger(SDL_FINGERUP, 7, 0.5f, 0.75f);
    Frame();
    // A lifted finger is still listed, as ended, in the frame of its lift; it takes one more frame
    // for the list to empty.
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputEventPumpTest, AFingerLiftedAndANewOneInTheSameFrameAreTwoTouches) {
    Finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f);  // the pointer
    Finger(SDL_FINGERDOWN, 2, 0.2f, 0.2f);
    Frame();
    Finger(SDL_FINGERUP, 2, 0.2f, 0.2f);
    Finger(SDL_FINGERDOWN, 3, 0.9f, 0.9f);
    Frame();
    // Finger 1 still held, finger 2 ended and finger 3 begun: the new finger must not take over
    // the entry of the one just lifted.
    ASSERT_EQ(Input::TouchCount(), 3);
    int ended = 0, began = 0;
    for (int i = 0; i < 3; ++i) {
        ended += Input::GetTouch(i).phase == TouchPhase::Ended;
        began += Input::GetTouch(i).phase == TouchPhase::Began;
    }
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(began, 1);
}

TEST_F(InputEventPumpTest, BackKeyIsEscapeAndRepeatsAreNotPresses) {
    KeyEvent(SDL_KEYDOWN, SDLK_AC_BACK);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    KeyEvent(SDL_KEYDOWN, SDLK_AC_BACK, 1);
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
    KeyEvent(SDL_KEYUP, SDLK_AC_BACK);
    Frame();
    // The repeat did not count as a press, yet the key stayed held until this release.
    EXPECT_FALSE(Input::GetKey(Key::Escape));
}

// F fills the whole board: a player's keyboard never presses it, a script's or a test's
// engine with debug keys does.
TEST_F(InputEventPumpTest, TheDebugKeyFIsPressedOnlyWithDebugKeysOn) {
    for (bool debugKeys : {false, true}) {
        SCOPED_TRACE(debugKeys);
        Input::SetDebugKeys(debugKeys);
        KeyEvent(SDL_KEYDOWN, SDLK_f);
        KeyEvent(SDL_KEYDOWN, SDLK_a);
        Frame();
        EXPECT_EQ(Input::GetKeyDown(Key::F), debugKeys);
        EXPECT_EQ(Input::GetKey(Key::F), debugKeys);
        EXPECT_TRUE(Input::GetKeyDown(Key::A)) << "A, the finish's replay, is a player's key";
        // Both keys are released before the next round, so that its key-downs are new presses and
        // not keys still held.
        KeyEvent(SDL_KEYUP, SDLK_f);
        KeyEvent(SDL_KEYUP, SDLK_a);
        Frame();
    }
    // The switch is static, so it is turned off again for the tests that follow.
    Input::SetDebugKeys(false);
}

TEST_F(InputEventPumpTest, WheelHonoursFlippedDirection) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = 2;
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    Push(e);
    Frame();
    // Two notches at 0.1 each, with the sign turned by the flipped direction: 2 * 0.1 * -1 = -0.2.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse ScrollWheel"), -0.2f);
}

TEST_F(InputEventPumpTest, WindowAndAppEventsReachTheEngine) {
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    SDL_Event bg{};
    bg.type = SDL_APP_WILLENTERBACKGROUND;
    Push(bg);
    bg.type = SDL_APP_DIDENTERFOREGROUND;
    // SDL copies an event as it is pushed, so the same variable can be changed and pushed again.
    Push(bg);
    Window(SDL_WINDOWEVENT_SIZE_CHANGED);
    Window(SDL_WINDOWEVENT_CLOSE);
    Frame();
    // Comparing the whole list checks the order too, and that no event calls a handler twice.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"unfocus", "focus", "pause", "resume", "resized", "quit"}));
}

}  // namespace
}  // namespace tv
