#pragma once
// Where toasts show on each of the main screen's faces, so a bubble covers nothing the player
// needs there: the bottom of every face holds controls (the menu's bottom bar, the board's
// palette, the editor's tools) and the middle the page, the board or the grid.
//   menu          over the header's left part, where the game's name is, narrow enough to
//                 leave the header's icons clear (the page tabs, the calendar, the daily
//                 preview and the lists are all below it)
//   board, editor just below the top corners' buttons, centred: above the board at its
//                 whole-board zoom (framed in the lower part of the screen), and above the
//                 editor's grid, its save prompt and its tools, over the editor's hint line
#include "engine/ui/ToastLayer.h"

namespace tv {

class GameManager;

class ToastSpots {
public:
    static constexpr float kMenuLeft = 40;
    static constexpr float kPlayTop = 190;  // the corner buttons end at 168

    static ToastLayer::Spot For(const GameManager* gm);
    // Makes the toast layer ask For with the game's current manager.
    static void Install();
};

}  // namespace tv
