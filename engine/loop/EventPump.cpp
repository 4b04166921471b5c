/*
 * Drains SDL's event queue and turns what it finds into Input calls and window handler calls. Pump
 * first stores the screen size and scale that its coordinate conversions use, and frees the slots
 * of fingers lifted during the previous call. A finger either drives the pointer or lives in a
 * small numbered slot, and that choice, made when it goes down, decides where its later motion and
 * lift are sent. Wake posts an event that ends a sleep in WaitForEvent and that Pump then leaves
 * out of its count.
 */
#include "engine/loop/EventPump.h"

#include <SDL.h>

#include <optional>
#include <utility>

#include "engine/input/Input.h"

namespace tv {
namespace {

// Several SDL keys can share one Key: Return and the keypad's Enter both give Key::Enter. A key
// without a mapping gives nullopt, and the callers then feed nothing to Input.
std::optional<Key> MapKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:  // the phone's back key
            return Key::Escape;
        case SDLK_f:
            return Key::F;
        case SDLK_a:
            return Key::A;
        case SDLK_i:
            return Key::I;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_SPACE:
            return Key::Space;
        default:
            return std::nullopt;
    }
}

// A freed slot keeps its place in the vector under this mark, so the indices of the other fingers
// do not shift.
constexpr std::int64_t kFree = -1;

}  // namespace

// With slots_ holding 7, kFree, 9, finger 12 gets slot 1 when take is true and -2 when it is
// false. The callers that pass false test for slot >= 0, so a finger without a slot is dropped
// there.
int EventPump::SlotOf(std::int64_t fingerId, bool take) {
    // The finger's own slot is looked for first, so a finger that already has one is not given a
    // second.
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i] == fingerId) return int(i);
    if (!take) return -2;
    for (size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i] == kFree) {
            slots_[i] = fingerId;
            return int(i);
        }
    }
    // The list grows only when no slot is free, so its length follows the largest number of slots
    // in use at once.
    slots_.push_back(fingerId);
    return int(slots_.size() - 1);
}

// Only queues the id; the slot still counts as taken until the next Pump clears it.
void EventPump::FreeSlot(std::int64_t fingerId) {
    lifted_.push_back(fingerId);
}

// Each handler may be left empty, since Pump tests it before the call.
EventPump::EventPump(WindowEventHandlers handlers) : handlers_(std::move(handlers)) {
    // Android: deliver the back button as a key instead of letting the system close the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // Touches are handled as touches; a mouse must not turn into a second, fake finger.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

bool EventPump::WaitForEvent(int milliseconds) {
    // With a null event SDL reports that something is queued without removing it.
    return SDL_WaitEventTimeout(nullptr, milliseconds) == 1;
}

// SDL copies the event into its queue, so a local variable is enough here.
void EventPump::Wake() {
    SDL_Event e{};
    e.type = SDL_USEREVENT;
    SDL_PushEvent(&e);
}

int EventPump::Pump(int drawableW, int drawableH, float pixelScale) {
    width_ = drawableW;
    height_ = drawableH;
    scale_ = pixelScale;
    // This has to come before polling: a finger that goes down in this call can then reuse a slot
    // whose lift was fed in the previous one.
    for (std::int64_t id : lifted_)
        for (auto& s : slots_)
            if (s == id) s = kFree;
    lifted_.clear();
    // At scale 2 and a height of 1000 pixels, a mouse at (100, 50) becomes (200, 900): scaled to
    // pixels first, then flipped.
    auto mousePos = [&](int x, int y) { return Vec2(float(x) * scale_, FlipY(float(y) * scale_)); };
    // On an 800 by 600 screen, a finger at (0.5, 0.25) becomes (400, 450).
    auto fingerPos = [&](float x, float y) {
        return Vec2(x * float(width_), FlipY(y * float(height_)));
    };

    SDL_Event e;
    // Events that match no case below are counted too.
    int handled = 0;
    while (SDL_PollEvent(&e)) {
        // A wake-up only starts the frame; the continuation marks whatever it changes.
        if (e.type != SDL_USEREVENT) ++handled;
        switch (e.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                if (handlers_.quit) handlers_.quit();
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                if (handlers_.pause) handlers_.pause(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                if (handlers_.pause) handlers_.pause(false);
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        if (handlers_.focus) handlers_.focus(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        if (handlers_.focus) handlers_.focus(false);
                        break;
                    // Minimizing and going to the background share one handler. Repeats are not
                    // filtered here, so it can hear the same value twice in a row.
                    case SDL_WINDOWEVENT_MINIMIZED:
                        if (handlers_.pause) handlers_.pause(true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        if (handlers_.pause) handlers_.pause(false);
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        if (handlers_.resized) handlers_.resized();
                        break;
                    case SDL_WINDOWEVENT_CLOSE:
                        if (handlers_.quit) handlers_.quit();
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                // Only the left button is passed on; other buttons end here.
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    Input::PointerDown(mousePos(e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    Input::PointerUp(mousePos(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    Input::PointerMove(mousePos(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEWHEEL: {
                if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
                float notches = float(e.wheel.y);
                // A flipped wheel reports its sign reversed, so 1 becomes -1 and the direction
                // means the same on both settings.
                if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
                Input::Wheel(notches);
                break;
            }
            case SDL_FINGERDOWN: {
                Vec2 p = fingerPos(e.tfinger.x, e.tfinger.y);
                // A finger takes the pointer only when no other finger has it and the mouse button
                // does not read as held, so it cannot take over a mouse drag. Otherwise it gets a
                // slot.
                if (!fingerIsPointer_ && !Input::GetMouseButton()) {
                    fingerIsPointer_ = true;
                    pointerFinger_ = e.tfinger.fingerId;
                    Input::PointerDown(p, PointerSource::Touch);
                } else {
                    Input::FingerDown(SlotOf(e.tfinger.fingerId, true), p);
                }
                break;
            }
            case SDL_FINGERMOTION: {
                Vec2 p = fingerPos(e.tfinger.x, e.tfinger.y);
                // The pointer finger has no slot, so it must be recognised by its id before the
                // slots are searched.
                if (fingerIsPointer_ && e.tfinger.fingerId == pointerFinger_)
                    Input::PointerMove(p);
                else if (int slot = SlotOf(e.tfinger.fingerId, false); slot >= 0)
                    Input::FingerMove(slot, p);
                break;
            }
            case SDL_FINGERUP: {
                Vec2 p = fingerPos(e.tfinger.x, e.tfinger.y);
                if (fingerIsPointer_ && e.tfinger.fingerId == pointerFinger_) {
                    // Fingers still down keep their slots and are not promoted to pointer. The
                    // next finger to go down can take that role.
                    fingerIsPointer_ = false;
                    Input::PointerUp(p);
                } else if (int slot = SlotOf(e.tfinger.fingerId, false); slot >= 0) {
                    Input::FingerUp(slot, p);
                    // The lift is fed to Input under the slot number first, and the slot is then
                    // queued for release.
                    FreeSlot(e.tfinger.fingerId);
                }
                break;
            }
            case SDL_KEYDOWN:
                // Auto-repeat is dropped, so a held key feeds one KeyDown until it is released.
                if (e.key.repeat) break;
                if (auto key = MapKey(e.key.keysym.sym)) Input::KeyDown(*key);
                break;
            case SDL_KEYUP:
                if (auto key = MapKey(e.key.keysym.sym)) Input::KeyUp(*key);
                break;
            // Typed text arrives apart from key events, so one keystroke can feed both Type and
            // KeyDown.
            case SDL_TEXTINPUT:
                Input::Type(e.text.text);
                break;
            default:
                break;
        }
    }
    return handled;
}

}  // namespace tv
