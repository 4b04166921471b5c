#pragma once
// One parsed line of an automation script. Arguments are checked by the parser, so running an
// action never meets a malformed one.
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace tv {

enum class ActionKind {
    Press,
    Move,
    Release,
    Tap,
    Drag,
    Hold,
    Pinch,
    Wheel,
    Key,
    Click,
    Slide,  // a slider set to a value, as dragging its handle there would
    Type,
    Wait,
    Frames,
    Screenshot,
    DumpTree,
    DumpPrefs,
    DumpAnalytics,
    Expect,
    Await,  // an expectation, checked every frame until it holds or SECONDS of real time pass
    App,    // the app loses or gains focus, is paused or resumed: text says which
    Reload,
    Permission,  // the next permission request's answer: text is grant, deny or deny-forever
    Quit,
};

struct ScriptAction {
    ActionKind kind = ActionKind::Frames;
    int line = 0;                    // 1-based line in the script file
    std::vector<float> numbers;      // coordinates, seconds, counts, as the action reads them
    std::string text;                // click target, typed text, or a file path (made absolute)
    std::vector<std::string> words;  // expect, await: what to check and its arguments
    Key key = Key::Escape;
};

}  // namespace tv
