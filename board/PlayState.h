#pragma once
// What board code knows of the level being played and of the flow around it. The level flow
// writes it (which level is on the board, whether a capture is running, whether the level is
// complete) and the board reads it; the board raises the one thing it cannot settle itself,
// the completion, through a signal its owner connects. A board alone (a test, a tool) has no
// current PlayState and plays with the defaults: no level name, nothing blocking.
#include <functional>
#include <string>
#include <vector>

#include "common/Installed.h"
#include "engine/core/Ref.h"

namespace tv {

class PlayState : public Installed<PlayState> {
public:
    static constexpr float kDefaultTouchLimitY = 0.17f;

    std::string imgName;          // level on the board; empty on the menu
    bool _canSave = false;        // a cell was filled or restored since the last capture
    bool _saveThumbnail = false;  // a capture is running: the board holds still
    bool _levelCompleted = false;
    bool changeShape = false;  // the finished picture shows in another shape
    bool WrongFillToggle = true;
    // Taps below this share of the screen's height belong to the palette strip.
    float touchLimitY = kDefaultTouchLimitY;

    // The palette strip and the completion card, as the play screen lays them out.
    ObjRef ColorsData, LevelCompletePanel;
    std::vector<std::string> FillSoundsFX;  // clip names, one played a fill

    // The last palette entry finished: the level is complete.
    std::function<void()> onLevelComplete;

    // The level name of the current state, or empty without one.
    static std::string Level() { return Current() ? Current()->imgName : std::string(); }
    static float TouchLimitY() { return Current() ? Current()->touchLimitY : kDefaultTouchLimitY; }
};

}  // namespace tv
