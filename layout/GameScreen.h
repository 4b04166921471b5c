#pragma once
// The main screen "Game": the menu, the board with its camera, templates and effects, the
// palette strip, the play controls, the level-complete panel, the side panels and the fader,
// wired into the behaviours' fields.
#include "engine/core/Math.h"

namespace tv {

class World;

class GameScreen {
public:
    static constexpr const char* kName = "Game";
    // The soft backdrop behind the board.
    static constexpr Color kBackdrop = Color::FromBytes(244, 240, 236);

    static void Register();
    static void Build(World& world);
};

}  // namespace tv
