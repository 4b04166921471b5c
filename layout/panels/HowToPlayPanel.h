#pragma once
// The how-to-play panel (HelpPanel): the screen dimmed behind a card with four pages that a
// swipe or the Next / Previous controls turn (HelpScroller), a dot per page, and a close
// control; Next on the last page closes it too. Each page has a picture drawn the way the board
// draws cells (layout/HowToPlayPictures), a heading and a few lines of text. Built hidden.
namespace tv {

class GameObject;
class GameManager;

class HowToPlayPanel {
public:
    static constexpr int kPages = 4;

    static GameObject* Build(GameObject* canvas, GameManager& manager);
};

}  // namespace tv
