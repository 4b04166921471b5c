#include "engine/input/Input.h"

#include <algorithm>
#include <string>
#include <utility>

namespace tv {
namespace {

struct Finger {
    int id;
    Vec2 pos;
    Vec2 lastFramePos;
    bool down;   // still touching
    bool began;  // went down since the last frame
    bool ended;  // went up since the last frame
};

struct InputState {
    // Mouse (button 0 only: a phone has one pointer button).
    bool mouseHeld = false, mouseDownEvent = false, mouseUpEvent = false;
    bool frameDown = false, frameUp = false, frameHeld = false;
    Vec2 mousePos;
    PointerSource pointerSource = PointerSource::Mouse;
    bool mouseHovers = false;  // a mouse moved without a button since the last press
    // Fingers; the mouse is finger -1 and counts as the first touch.
    std::vector<Finger> fingers;
    std::vector<Touch> frameTouches;
    float wheelPending = 0, wheelFrame = 0;
    std::array<bool, size_t(Key::Count)> held{}, downPending{}, downFrame{};
    std::string typedPending, typedFrame;
};

InputState& S() {
    static InputState s;
    return s;
}

// Kept apart from InputState: Reset clears what was fed, not how the platform is wired.
struct TextInputState {
    Input::TextInputHandler handler;
    bool requested = false;
};

TextInputState& TextInput() {
    static TextInputState s;
    return s;
}

Finger* FindFinger(int id) {
    for (auto& f : S().fingers)
        if (f.id == id) return &f;
    return nullptr;
}

}  // namespace

bool Input::GetMouseButtonDown(int b) {
    return b == 0 && S().frameDown;
}
bool Input::GetMouseButton(int b) {
    return b == 0 && S().frameHeld;
}
bool Input::GetMouseButtonUp(int b) {
    return b == 0 && S().frameUp;
}
Vec2 Input::MousePosition() {
    return S().mousePos;
}
bool Input::MouseHovers() {
    return S().mouseHovers && !S().mouseHeld;
}
bool Input::PointerIsTouch() {
    return S().pointerSource == PointerSource::Touch;
}
int Input::TouchCount() {
    return int(S().frameTouches.size());
}
Touch Input::GetTouch(int i) {
    auto& t = S().frameTouches;
    return i >= 0 && size_t(i) < t.size() ? t[i] : Touch{};
}
float Input::GetAxis(std::string_view axis) {
    return axis == "Mouse ScrollWheel" ? S().wheelFrame : 0.0f;
}
bool Input::GetKeyDown(Key k) {
    return S().downFrame[size_t(k)];
}
bool Input::GetKey(Key k) {
    return S().held[size_t(k)];
}
bool Input::AnyPointerDown() {
    return S().frameHeld || !S().frameTouches.empty();
}
const std::string& Input::TypedText() {
    return S().typedFrame;
}

void Input::PointerDown(Vec2 p, PointerSource source) {
    auto& s = S();
    s.mousePos = p;
    s.pointerSource = source;
    s.mouseHovers = false;
    s.mouseHeld = true;
    s.mouseDownEvent = true;
    FingerDown(-1, p);
}
void Input::PointerMove(Vec2 p) {
    // Only a mouse moves the pointer with nothing held: a finger's pointer moves while it is
    // down, and SDL's mouse copies of touches are left out before they reach here.
    if (!S().mouseHeld) S().mouseHovers = true;
    S().mousePos = p;
    FingerMove(-1, p);
}
void Input::PointerUp(Vec2 p) {
    auto& s = S();
    s.mousePos = p;
    s.mouseHeld = false;
    s.mouseUpEvent = true;
    FingerUp(-1, p);
}

void Input::FingerDown(int id, Vec2 p) {
    if (Finger* f = FindFinger(id)) {
        f->pos = p;
        f->down = true;
        f->began = true;
        return;
    }
    S().fingers.push_back({id, p, p, true, true, false});
}
void Input::FingerMove(int id, Vec2 p) {
    if (Finger* f = FindFinger(id); f && f->down) f->pos = p;
}
void Input::FingerUp(int id, Vec2 p) {
    if (Finger* f = FindFinger(id)) {
        f->pos = p;
        f->down = false;
        f->ended = true;
    }
}

void Input::Wheel(float notches) {
    S().wheelPending += notches;
}
void Input::KeyDown(Key k) {
    if (IsDebugKey(k) && !DebugKeys()) return;
    if (!S().held[size_t(k)]) S().downPending[size_t(k)] = true;
    S().held[size_t(k)] = true;
}
void Input::KeyUp(Key k) {
    S().held[size_t(k)] = false;
}
void Input::Type(std::string_view utf8) {
    S().typedPending += utf8;
}

void Input::BeginFrame() {
    auto& s = S();
    // A press and release within one frame still shows as a down this frame and an up next.
    s.frameDown = s.mouseDownEvent;
    s.frameUp = s.mouseUpEvent && !s.mouseDownEvent;
    s.frameHeld = s.mouseHeld || s.mouseDownEvent;
    s.mouseDownEvent = false;
    if (s.frameUp || !s.frameDown) s.mouseUpEvent = false;

    s.frameTouches.clear();
    // The mouse first, so it is touch 0.
    std::stable_sort(s.fingers.begin(), s.fingers.end(),
                     [](const Finger& a, const Finger& b) { return a.id < b.id; });
    for (auto& f : s.fingers) {
        Touch t;
        t.fingerId = f.id;
        t.position = f.pos;
        t.deltaPosition = f.began ? Vec2{} : f.pos - f.lastFramePos;
        if (f.began)
            t.phase = TouchPhase::Began;
        else if (f.ended || !f.down)
            t.phase = TouchPhase::Ended;
        else if (t.deltaPosition == Vec2{})
            t.phase = TouchPhase::Stationary;
        else
            t.phase = TouchPhase::Moved;
        s.frameTouches.push_back(t);
        f.lastFramePos = f.pos;
        // A finger that went down and up within one frame is seen as Began, then Ended.
        if (f.began && f.ended) f.ended = true;
        f.began = false;
    }
    std::erase_if(s.fingers, [&](const Finger& f) {
        if (f.down) return false;
        // Remove once its Ended phase was reported.
        for (auto& t : s.frameTouches)
            if (t.fingerId == f.id && t.phase == TouchPhase::Ended) return true;
        return false;
    });
    s.wheelFrame = s.wheelPending * 0.1f;
    s.wheelPending = 0;
    s.downFrame = s.downPending;
    s.downPending = {};
    s.typedFrame = std::move(s.typedPending);
    s.typedPending.clear();
}

void Input::Reset() {
    S() = InputState{};
}

namespace {
bool debugKeys = false;
}  // namespace

void Input::SetDebugKeys(bool on) {
    debugKeys = on;
}

bool Input::DebugKeys() {
    return debugKeys;
}

void Input::SetTextInputHandler(TextInputHandler handler) {
    TextInputState& t = TextInput();
    t.handler = std::move(handler);
    if (t.handler) t.handler(t.requested);
}

void Input::RequestTextInput(bool on) {
    TextInputState& t = TextInput();
    if (t.requested == on) return;
    t.requested = on;
    if (t.handler) t.handler(on);
}

bool Input::TextInputRequested() {
    return TextInput().requested;
}

}  // namespace tv
