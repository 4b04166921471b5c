#pragma once
// The palette strip: a white rounded card along the bottom of the screen holding a horizontal
// scroll view of the palette entries. The strip object carries the scroll view itself (so the
// board's strip scroll finds it there) and is hidden by scaling it to 0 about its bottom edge.
namespace tv {

class GameObject;

class PaletteStrip {
public:
    // The bottom share of the screen the strip owns; touches in it never reach the board.
    static constexpr float kBand = 0.17f;

    struct Parts {
        GameObject* strip = nullptr;    // the card with the scroll view
        GameObject* content = nullptr;  // the row of entries
    };
    static Parts Build(GameObject* canvas);
};

}  // namespace tv
