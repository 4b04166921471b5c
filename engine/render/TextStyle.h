#pragma once
// How a piece of text is set: face, pixel size, colour, alignment in its box, wrapping and
// what happens when it does not fit.
#include <string>

#include "engine/core/Math.h"

namespace tv {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };
// Overflow lets lines run past the bottom of the box; Truncate drops lines that do not fit.
enum class VerticalOverflow { Overflow, Truncate };

struct TextStyle {
    std::string font = "Roboto-Regular.ttf";
    std::string boldFont = "Roboto-Bold.ttf";  // for <b>
    int pixelSize = 32;                        // the size on screen: text is rasterised at it
    Color color = Color::Black();
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wrap = true;          // break lines at the box width (at spaces, or inside long words)
    float lineSpacing = 1.0f;  // times each line's own height
    VerticalOverflow verticalOverflow = VerticalOverflow::Overflow;
    bool bestFit = false;  // shrink (down to bestFitMinSize) until the text fits the box
    int bestFitMinSize = 10;
    bool richText = true;       // read <color>, <b> and <size> tags
    float sizeTagScale = 1.0f;  // <size=NN> values are in the same units the caller scaled by this
};

}  // namespace tv
