#pragma once
// The menu (MainMenu) on a canvas of its own, above the board's controls and below the side
// panels and the fader: the header with the game's name and a settings button, the all-levels
// panel with its five pages, My Work, the draw tab's grid choice and the bottom bar, wired into
// GameManager's fields; and the storage permission's panel (PermissionPanel). The level-button
// template lives, hidden, on the same canvas.
#include "engine/ui/Theme.h"

namespace tv {

class World;
class GameManager;

class MainMenuLayout {
public:
    static constexpr int kSortingOrder = 5;
    // The header's row of icons (music, sound, help, settings), from the screen's right edge
    // to the first icon's left edge; the header's left part holds the game's name.
    static constexpr float kHeaderIconsWidth = 40 + 4 * Theme::TouchTarget + 3 * Theme::Spacing;

    static void Build(World& world, GameManager& manager);
};

}  // namespace tv
