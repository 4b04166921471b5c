/*
 * Drives the real editor for tests. Opening a grid fixes its side length, from which a column and
 * row become both a child index and a point on the screen.
 */
#include "creation/EditorScreen.h"

#include <gtest/gtest.h>

#include "engine/world/Camera.h"

namespace tv::test {

void EditorScreen::Open(int side) {
    side_ = side;
    if (side == 16) gm().btnDraw16();
    if (side == 32) gm().btnDraw32();
    if (side == 64) gm().btnDraw64();
    app_.Frames(2);
}

DrawPixel& EditorScreen::Cell(int x, int y) const {
    GameObject* grid = dm().currentGrid.Get();
    // Children run column by column from the bottom, so cell (3, 5) of a 16 grid is child 3 * 16 +
    // 5 = 53.
    return *grid->GetChild(size_t(x) * size_t(side_) + size_t(y))->GetComponent<DrawPixel>();
}

float EditorScreen::PixelsPerCell() const {
    const Camera* cam = Camera::Main();
    return 960.0f / (2 * cam->orthographicSize);
}

float EditorScreen::X(int x) const {
    // On a 16 grid column 3 lies 3 - 8 + 0.5 = -4.5 cells from the middle, 270.
    return 270 + (float(x) - side_ * 0.5f + 0.5f) * PixelsPerCell();
}

float EditorScreen::Y(int y) const {
    return 480 - (float(y) - side_ * 0.5f + 0.5f) * PixelsPerCell();
}

int EditorScreen::PaintedCount() const {
    int n = 0;
    for (GameObject* child : dm().currentGrid->Children())
        n += child->GetComponent<DrawPixel>()->_isFilled;
    return n;
}

std::vector<std::string> EditorScreen::Palette() const {
    return MenuScreen::Entries(dm().ColorButtonContainer);
}

}  // namespace tv::test
