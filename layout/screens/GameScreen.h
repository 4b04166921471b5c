#pragma once
// The main screen "Game": the menu, the board with its camera, templates and effects, the
// palette strip, the play controls, the level-complete panel, the side panels, the fader and
// the background music, wired into the behaviours' fields.
#include "common/MainScreen.h"
#include "engine/core/Math.h"

namespace tv {

class World;

class GameScreen {
public:
    static constexpr const char* kName = MainScreen::kName;
    // The soft backdrop behind the board.
    static constexpr Color kBackdrop = Color::FromBytes(244, 240, 236);

    static void Register();
    static void Build(World& world);
};

}  // namespace tv
