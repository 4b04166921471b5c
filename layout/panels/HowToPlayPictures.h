#pragma once
// The pictures of the how-to-play pages, drawn in the board's own style: a small heart of
// rounded numbered cells (CellArtBitmap), the palette's round swatches, translucent finger
// marks, and two My Work tiles. One function per page, each filling a stage of kStage canvas
// units whose centre is its origin.
#include "engine/core/Math.h"

namespace tv {

class GameObject;

class HowToPlayPictures {
public:
    static constexpr Vec2 kStage{780, 520};

    static void PickANumber(GameObject* stage);
    static void TapOrDrag(GameObject* stage);
    static void ZoomAndMove(GameObject* stage);
    static void WorkIsSaved(GameObject* stage);
};

}  // namespace tv
