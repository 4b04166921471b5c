#pragma once
// A small screen for the board's tests: the main camera with PanZoom, the board with its cell
// and palette-entry templates, a palette strip along the bottom 17 % of the screen, the
// controller with its panels and fader, and the sound players. Everything is plain engine
// objects built here, so a failing test points at the board's code, not at the game's layout.
//
//     tv::test::TestApp app;
//     BoardTestScreen screen(app);
//     screen.Open(Picture({"R.", "GB"}), "Level12");
//     app.Tap(screen.CellOnScreen(0, 1));
#include <string>
#include <vector>

#include "board/ColorSwatch.h"
#include "board/Game.h"
#include "board/PanZoom.h"
#include "board/Pixel.h"
#include "board/ShowCompleteAnimation.h"
#include "common/SoundFX.h"
#include "engine/audio/AudioSource.h"
#include "engine/world/Camera.h"
#include "platform/Bitmap.h"
#include "shell/GameManager.h"
#include "support/TestApp.h"

namespace tv::test {

class BoardTestScreen {
public:
    // The strip's entries, in canvas units: wide enough that a few dozen overflow the screen.
    static constexpr float kEntrySize = 150;

    explicit BoardTestScreen(TestApp& app);

    // Builds a board as the level opener does (name, picture, GenPixels, GenDefaultPos) and
    // runs frames until the palette check has run and the fader has gone.
    void Open(const Bitmap& picture, const std::string& level);
    // Leaves the board (ClearBoard) and lets the cells go at the end of the frame.
    void Leave();

    Game& game() const { return *Game::Instance; }
    PanZoom& panZoom() const { return *PanZoom::Instance; }
    GameManager& manager() const { return *GameManager::Instance; }
    SoundFX& sounds() const { return *SoundFX::Instance; }
    Camera& camera() const { return *panZoom().GetComponent<Camera>(); }
    Pixel& cell(int x, int y) const;
    ColorSwatch& entry(int number) const;  // child number-1 of the strip
    int Plays(Ref<AudioSource> SoundFX::*player) const;

    // Top-left screen pixels of the middle of cell (x, y), as TestApp's gestures take them.
    Vec2 CellOnScreen(int x, int y) const;
    void TapCell(int x, int y);

private:
    TestApp& app_;
};

// A picture from rows of characters, top row first; '.' is transparent. Letters: R red,
// G green, B blue, W white, K black, r red at half alpha, P (255, 170, 170), Y yellow.
Bitmap Picture(const std::vector<std::string>& rows);

}  // namespace tv::test
