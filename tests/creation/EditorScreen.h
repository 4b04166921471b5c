#pragma once
// The real main screen with the pixel editor open on one grid, for the editor's tests, and
// where its cells are on the 540 x 960 test screen.
//
//     tv::test::TestApp app;
//     EditorScreen editor(app, 16);      // the menu, then btnDraw16
//     app.Tap(editor.X(3), editor.Y(5)); // cell (3, 5): column from the left, row from the bottom
#include <string>

#include "creation/DrawManager.h"
#include "creation/DrawPixel.h"
#include "library/MenuScreen.h"
#include "support/TestApp.h"

namespace tv::test {

class EditorScreen {
public:
    EditorScreen(TestApp& app, int side) : app_(app), menu_(app), side_(side) { Open(side); }

    // Opens the editor again on a grid (after a reload, say).
    void Open(int side);
    DrawManager& dm() const { return *DrawManager::Instance; }
    GameManager& gm() const { return *GameManager::Instance; }
    MenuScreen& menu() { return menu_; }
    DrawPixel& Cell(int x, int y) const;
    // The centre of a cell in screen pixels from the top-left, as the app's actions take them.
    float X(int x) const;
    float Y(int y) const;
    // Cells painted, over the whole grid.
    int PaintedCount() const;
    // The palette row's child names in order.
    std::vector<std::string> Palette() const;
    // The main screen was built again since the editor opened: the new editor has no grid open.
    // (Objects may reuse freed memory, so an instance's address cannot tell.)
    static bool Reloaded() { return DrawManager::Instance && !DrawManager::Instance->currentGrid; }

private:
    float PixelsPerCell() const;
    TestApp& app_;
    MenuScreen menu_;
    int side_;
};

}  // namespace tv::test
