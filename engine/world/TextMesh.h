#pragma once
// A text label placed in the world (a board cell's number). `characterSize` is the height of
// the font's em square in world units; the object's scale and rotation apply on top. The text
// is rasterised at the size it has on the screen, rounded to whole pixels (and to a coarser
// ladder for big sizes, drawn slightly scaled), so it stays crisp at every zoom without filling
// the glyph atlas with every fractional size. Text smaller than kMinPixelSize pixels is not
// drawn: nobody can read it, and a zoomed-out board would otherwise lay out thousands of
// labels a frame. Layouts are shared by every label with the same text, font and size.
#include <string>

#include "engine/core/Affine.h"
#include "engine/core/Math.h"
#include "engine/ui/TextAnchor.h"
#include "engine/world/Renderer.h"

namespace tv {

class TextMesh : public ComponentT<TextMesh, Renderer> {
public:
    // Which point of the text's box sits at the object's position.
    using Anchor = TextAnchor;
    static constexpr int kMinPixelSize = 4;

    std::string text;
    Color color = Color::Black();
    float characterSize = 0.5f;  // world units
    Anchor anchor = Anchor::MiddleCenter;
    bool bold = false;

    bool Submit(const WorldView& view, DrawList& list) const override;
    // Submit as if the label's object had the world matrix `m`: one label, not attached to any
    // object, can draw a whole grid's numbers (a board's cells keep no label each).
    bool SubmitAt(const Affine& m, const WorldView& view, DrawList& list) const;

private:
    void StampFields(DrawStamp& stamp) const override;
};

}  // namespace tv
