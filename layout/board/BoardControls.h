#pragma once
// The play controls over the board: back (top left), settings (top right) and the zoom pair
// above the palette strip's right end, of which the camera shows one at a time.
namespace tv {

class GameManager;
class GameObject;
class PanZoom;

class BoardControls {
public:
    static constexpr float kButtonSize = 128;  // canvas units, round
    static void Build(GameObject* canvas, GameManager& manager, PanZoom& camera);
};

}  // namespace tv
