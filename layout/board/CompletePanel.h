#pragma once
// The level-complete panel: a card along the bottom of the screen (where the palette strip
// was) so the finished picture stays in view above it. It offers the picture in another cell
// shape (and a reset to plain squares), to watch the picture being drawn again and to go on to
// the next picture. Built hidden; level completion shows it.
namespace tv {

class GameManager;
class GameObject;

class CompletePanel {
public:
    static constexpr float kHeight = 720;  // canvas units
    static GameObject* Build(GameObject* canvas, GameManager& manager, GameObject* pixelsHolder);
};

}  // namespace tv
