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
    // Adds c to its world's DrawWatch (components with public drawn fields, from OnAttach).
    static void Watch(const Component* c);
    static void Unwatch(const Component* c);
};

}  // namespace tv
