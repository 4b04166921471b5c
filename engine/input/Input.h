#pragma once
// What game code reads of the pointer, touches, wheel and keys this frame. Positions are screen
// pixels with (0, 0) at the BOTTOM-left, like viewport coordinates. The mouse acts as the first
// touch. The frame loop feeds events (from SDL or from an automation script) and calls
// BeginFrame before the frame's hooks run.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace tv {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;       // pixels, bottom-left origin
    Vec2 deltaPosition;  // movement since the last frame
    TouchPhase phase = TouchPhase::Began;
};

// What drives the pointer: a mouse button, or the first finger on a touch screen. A finger's
// readings jitter by a pixel or two while it is held still, a mouse's do not.
enum class PointerSource { Mouse, Touch };

// Keys the game asks for. Escape is the phone's back key. F (the whole board fills itself) is a
// debug key: pressed only while debug keys are on (scripts and tests), never by a player who
// hits it by accident.
enum class Key { Escape, F, A, I, Enter, Backspace, Left, Right, Up, Down, Space, Count };

class Input {
public:
    // --- reads (game code)
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButton(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    static Vec2 MousePosition();
    // Whether the press the pointer is in (or last was in) came from a finger.
    static bool PointerIsTouch();
    // A mouse pointer rests over the screen with no button held: it has moved since the last
    // press. Never after a touch, which has no pointer between presses.
    static bool MouseHovers();
    static int TouchCount();
    static Touch GetTouch(int index);
    // "Mouse ScrollWheel": wheel notches this frame scaled by 0.1 (positive: away from the user).
    static float GetAxis(std::string_view axis);
    static bool GetKeyDown(Key key);
    static bool GetKey(Key key);
    static bool AnyPointerDown();
    // Text typed this frame (UTF-8), for input fields.
    static const std::string& TypedText();

    // --- feeding (frame loop, automation, tests). Positions here are bottom-left pixels too.
    static void PointerDown(Vec2 pos, PointerSource source = PointerSource::Mouse);
    static void PointerMove(Vec2 pos);
    static void PointerUp(Vec2 pos);
    static void FingerDown(int id, Vec2 pos);
    static void FingerMove(int id, Vec2 pos);
    static void FingerUp(int id, Vec2 pos);
    static void Wheel(float notches);
    // A debug key while debug keys are off is ignored.
    static void KeyDown(Key key);
    static void KeyUp(Key key);
    static void Type(std::string_view utf8);

    // Turns the events fed since the last call into this frame's state.
    static void BeginFrame();
    // Clears the fed and frame state; the text-input request and its handler stay, and so does
    // the debug keys' setting.
    static void Reset();

    // --- debug keys (see Key); off unless whoever starts the engine turns them on.
    static void SetDebugKeys(bool on);
    static bool DebugKeys();
    static bool IsDebugKey(Key key) { return key == Key::F; }

    // --- text entry. An input field asks for typed text while it has focus; whoever owns the
    // platform connects the handler that switches the platform's text input on and off (and
    // with it a phone's on-screen keyboard). The handler hears each change once, and the
    // current request as soon as it is connected, so a platform that starts with text input
    // on is brought in line.
    using TextInputHandler = std::function<void(bool on)>;
    static void SetTextInputHandler(TextInputHandler handler);
    static void RequestTextInput(bool on);
    static bool TextInputRequested();
};

}  // namespace tv
