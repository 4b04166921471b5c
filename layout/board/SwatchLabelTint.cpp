/*
 * Picks ink or white for a palette entry's number from the brightness of its disc, once, in Start.
 */
#include "layout/board/SwatchLabelTint.h"

#include "board/ColorSwatch.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"

namespace tv {

Color SwatchLabelTint::LabelFor(Color c) {
    // A translucent colour shows the white card through it.
    float a = Clamp01(c.a);
    // Blends each channel over white: black at alpha 0.5 gives 0.5, a luma below 0.6, so a white
    // label.
    float r = 1 + (c.r - 1) * a, g = 1 + (c.g - 1) * a, b = 1 + (c.b - 1) * a;
    float luma = 0.299f * r + 0.587f * g + 0.114f * b;
    return luma > 0.6f ? Theme::Ink : Color::White();
}

void SwatchLabelTint::Start() {
    auto* entry = GetComponent<ColorSwatch>();
    if (!entry) return;
    Image* disc = entry->Background.Get();
    tv::Text* label = entry->Text.Get();
    if (disc && label) label->color = LabelFor(disc->color);
}

}  // namespace tv
