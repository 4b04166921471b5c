#pragma once
// Drives a running Engine the way a player would: pointer, fingers, wheel, keys and typed text
// go in through Input exactly as SDL events do, and frames run in between, so game code and
// the UI event system cannot tell a script from a person. Scripts (ScriptRunner) and the C++
// test harness both use it.
//
// Coordinates are screen pixels with the origin at the TOP-left, as in a screenshot; Input's
// bottom-left pixels are derived here. Every action runs at least one frame, and an action of
// several frames stops after the frame in which a quit was asked for (Engine::Quit, a signal,
// the window closed), so a long drag or wait never keeps a closing program alive.
//
// Sections: pointer; fingers and wheel; keys and text; UI; screens; time; output.
#include <functional>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "platform/Analytics.h"
#include "platform/Log.h"
#include "platform/Result.h"
#include "platform/services/Permissions.h"

namespace tv {

class GameObject;

class Automation {
public:
    // Used when drag, pinch and the like are given no duration.
    static constexpr float kDefaultGestureSeconds = 0.3f;

    explicit Automation(Engine& engine);

    // --- pointer (the mouse, which is also the first touch)
    void Press(Vec2 topLeft);
    void Move(Vec2 topLeft);
    void Release(Vec2 topLeft);
    void Tap(Vec2 topLeft);
    // Press at `from`, move in a straight line over `seconds` (a frame per step), release.
    void Drag(Vec2 from, Vec2 to, float seconds = kDefaultGestureSeconds);
    // Keeps the pointer still (pressed or not) for this long.
    void Hold(float seconds);

    // --- fingers and wheel
    // Two fingers on a horizontal line through `center`, `fromDistance` apart, moved until
    // they are `toDistance` apart, then lifted. The first finger drives the pointer, as on a
    // phone.
    void Pinch(Vec2 center, float fromDistance, float toDistance,
               float seconds = kDefaultGestureSeconds);
    // Wheel notches (positive: away from the user), with the pointer moved to `at` first.
    void Wheel(float notches);
    void Wheel(float notches, Vec2 topLeftAt);

    // --- keys and text
    void PressKey(Key key);  // down in one frame, up in the next
    void Type(std::string_view utf8);

    // --- UI
    // Clicks the first shown, interactable UI element with this name or path (see
    // ObjectQuery) by pressing and releasing at the centre of its screen rectangle. What
    // actually receives the click is up to the event system, as for a finger.
    Status Click(std::string_view nameOrPath);
    // Sets the first shown, interactable slider with this name or path to `value` (held to its
    // range), its change listeners told as after a drag, then runs a frame.
    Status Slide(std::string_view nameOrPath, float value);
    // The first shown, interactable element that Click would pick, or null.
    GameObject* FindClickable(std::string_view nameOrPath) const;

    // --- screens
    // What a reload of the current screen means is the program's to say (the game commits
    // and rebuilds its main screen); without it Reload fails.
    void SetReload(std::function<void()> reload) { reload_ = std::move(reload); }
    // Asks for the reload, runs the frame that replaces the screen and the new screen's first
    // frame, so its objects have started when it returns.
    Status Reload();

    // --- the platform's dialogs
    // How the next permission request is answered is the backend's to say (the program wires
    // its permissions); without it AnswerNextPermission fails.
    void SetPermissionAnswer(std::function<void(Permissions::State)> answer) {
        permissionAnswer_ = std::move(answer);
    }
    Status AnswerNextPermission(Permissions::State state);

    // --- time
    // A quit was asked for: the current action ends without its remaining frames.
    bool Stopped() const;
    void Frames(int count);
    // Runs frames until this much real frame time has passed (scaled time may stand still).
    void Wait(float seconds);

    // --- output
    Result<FramePixels> Capture();
    Status Screenshot(const std::string& pngPath);
    // TreeDump's picture, then one "# toast:" line for each of the last toasts shown.
    std::string DumpTree() const;
    std::string DumpPrefs() const;
    // Analytics events sent since this Automation was made, one JSON object a line.
    std::string DumpAnalytics() const;
    const AnalyticsCapture& Events() const { return events_; }
    // Log lines written since this Automation was made, from any thread.
    const LogCapture& LogLines() const { return log_; }
    // The text of the newest toast shown, or "".
    std::string LastToast() const;

    Engine& GetEngine() { return engine_; }

private:
    Vec2 ToInput(Vec2 topLeft) const;
    int StepsFor(float seconds) const;
    Engine& engine_;
    AnalyticsCapture events_;
    LogCapture log_;
    std::function<void()> reload_;
    std::function<void(Permissions::State)> permissionAnswer_;
};

}  // namespace tv
