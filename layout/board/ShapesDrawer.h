#pragma once
// The shapes drawer of the play screen: a round button ("ShapesButton") at the left edge just
// above the palette strip, and above it a card ("ShapesCollapseAnim") holding the four play
// shape buttons, which unfolds upwards from the button with an eased tween (ShapesOpen) and
// folds back down (ShapesClose); shut, it is inactive, so its buttons cannot be found or
// pressed. The level flow shows the button with the other play controls. Built shut and hidden.
namespace tv {

class GameManager;
class GameObject;

class ShapesDrawer {
public:
    static constexpr float kItem = 112;  // canvas units, one shape button's side
    static constexpr float kGap = 12;
    static void Build(GameObject* canvas, GameManager& manager);
};

}  // namespace tv
