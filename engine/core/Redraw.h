#pragma once
// Marks the frame dirty: the current world's picture may have changed, so the next frame is
// drawn. Every engine setter that changes what is drawn calls this (or World::MarkRedraw on its
// own world); game code needs it only where it changes drawn state the engine cannot see (the
// fields of a TileLayer's cells, pixels it uploads itself). Costs one increment.
#include "engine/core/World.h"

namespace tv {

class Redraw {
public:
    static void Mark() {
        if (World* w = World::Current()) w->MarkRedraw();
    }
};

}  // namespace tv
