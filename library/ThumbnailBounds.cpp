#include "library/ThumbnailBounds.h"

#include <algorithm>
#include <cmath>

#include "board/PanZoom.h"

namespace tv {

ThumbnailBounds::Box ThumbnailBounds::PictureIn(int captureW, int captureH, int boardW,
                                                int boardH) {
    const Box whole{0, 0, std::max(captureW, 0), std::max(captureH, 0)};
    if (boardW <= 0 || boardH <= 0 || captureW <= 0 || captureH <= 0) return whole;
    // The screen the capture was cut from: as wide as the file, and the file's height is the
    // share of it above the band (the fraction dropped, so at most a pixel short).
    const float screenW = float(captureW);
    const float screenH = float(captureH) / (1 - kBoardFrameBottom);
    const PanZoom::Framing home = PanZoom::BoardFraming(boardW, boardH);
    // The camera's size is half the screen's height in world units; a cell is one unit.
    const float perUnit = screenH / (2 * home.size);
    const float left = screenW * 0.5f - home.centreX * perUnit;
    const float right = left + float(boardW) * perUnit;
    // Screen heights from the bottom; the file's rows count from its top, the screen's top.
    const float bottom = screenH * 0.5f - home.centreY * perUnit;
    const float top = bottom + float(boardH) * perUnit;
    const int x0 = std::clamp(int(std::lround(left)), 0, captureW);
    const int x1 = std::clamp(int(std::lround(right)), 0, captureW);
    const int y0 = std::clamp(int(std::lround(screenH - top)), 0, captureH);
    const int y1 = std::clamp(int(std::lround(screenH - bottom)), 0, captureH);
    if (x1 <= x0 || y1 <= y0) return whole;
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace tv
