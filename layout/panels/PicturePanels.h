#pragma once
// The two panels of opening a picture as a board, on a canvas of their own over the menu: the
// list of the player's pictures (PicturesPanel: "Color a picture", where they come from, one
// row per picture) and the choice (PictureChoicePanel: the picture's name, the live preview,
// "Cells" and "Colours" with a minus and a plus each, the board's size, Play). Builds the
// PicturePicker that runs them; back closes the top one (shell/BackKey).
namespace tv {

class World;

class PicturePanels {
public:
    static constexpr int kSortingOrder = 9;  // over the menu and the art preview, under settings

    static void Build(World& world);
};

}  // namespace tv
