/*
 * Draws one icon-font glyph centred in the rectangle, looking its name up again on each paint, and
 * draws nothing without a rectangle or a known name.
 */
#include "engine/ui/Icon.h"

#include <algorithm>
#include <cmath>

#include "engine/render/MaterialIcons.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

namespace tv {

bool Icon::IsKnown() const {
    return MaterialIcons::Codepoint(name).has_value();
}

Vec2 Icon::PreferredSize() const {
    return size > 0 ? Vec2{size, size} : Vec2{-1, -1};
}

void Icon::StampFields(DrawStamp& stamp) const {
    stamp.Add(std::string_view(name)).Add(size);
}

void Icon::Paint(UiPainter& painter) {
    const RectTransform* rt = rectTransform();
    const std::optional<char32_t> codepoint = MaterialIcons::Codepoint(name);
    if (!rt || !codepoint) return;
    const Rect r = rt->GetRect();
    const float side = size > 0 ? size : std::min(r.w, r.h);
    // The glyph is requested in whole pixels: side 24 at canvas scale 1.5 gives 36.
    const int pixels = int(std::lround(side * painter.CanvasScale()));
    if (pixels < 1) return;
    painter.AddIcon(*codepoint, r.Center(), pixels, color);
}

}  // namespace tv
