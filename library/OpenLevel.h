#pragma once
// A level button: the tappable tile of one level in the menus. Several clones of one level exist
// at once (all levels, its category page, new levels, My Work), all named after the level, so
// the level's name is the button's object name. Its children, found by name: the first child is
// the picture; "Image" must show for a tap to open the level (story parts excepted); and
// "CompleteIco" and "Percentage" show the stored state.
#include <string>

#include "engine/core/Behaviour.h"
#include "platform/Bitmap.h"

namespace tv {

class OpenLevel : public BehaviourT<OpenLevel> {
public:
    static constexpr float kPictureSide = 300;    // not started or completed
    static constexpr float kThumbnailSide = 400;  // a downloaded level's thumbnail

    Bitmap tex;            // the level's own picture: the board is built from it
    std::string Category;  // empty for levels outside the categories
    bool startAnim = false;

    // A tap: opens the level unless another one is opening or open, or the button waits.
    void StartLevel();
    // Shows the stored state of `levelName`: not started (its picture gray at 300 x 300), in
    // progress (the thumbnail in colour, the percentage) or completed (`tex` in colour, the
    // completion mark).
    void UpdateMe(const std::string& levelName);
};

}  // namespace tv
