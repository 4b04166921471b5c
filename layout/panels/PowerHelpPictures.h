#pragma once
// The pictures of the power help pages, drawn in the board's own style: a small picture of
// rounded numbered cells (CellArtBitmap) showing what the power fills, a finger where the
// player taps, and the power's icon on a chip. One function per power, each filling a stage of
// kStage canvas units whose centre is its origin.
#include "engine/core/Math.h"

namespace tv {

class GameObject;

class PowerHelpPictures {
public:
    static constexpr Vec2 kStage{780, 500};

    static void Explosion(GameObject* stage);
    static void Magic(GameObject* stage);
    static void Auto(GameObject* stage);
    static void Timer(GameObject* stage);
};

}  // namespace tv
