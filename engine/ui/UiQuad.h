#pragma once
// One textured quad of a widget, in the widget's local units (y up). The corners receive the
// uv rectangle's top-left, top-right, bottom-right and bottom-left (texture coordinates have a
// top-left origin), and the quad is drawn as the triangles 0-1-2 and 0-2-3. A quad with corner
// 3 on corner 2 is the single triangle 0-1-2: that is how radial fills draw wedges with a
// quads-only batcher.
#include <array>

#include "engine/core/Math.h"

namespace tv {

struct UiQuad {
    std::array<Vec2, 4> corners;
    Rect uv;
};

}  // namespace tv
