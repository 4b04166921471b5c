#pragma once
// The power drawer of the play screen, at the lower left above the palette strip beside the
// shapes drawer's button: the coral
// drawer button PowerButton and, above it, the drawer PowerUpsCollapseAnimator with five round
// buttons (explosion, magic, auto, timer fill, hint) that pop out of it when it opens. Each
// power button carries the tag "PowerUpButtons" and has its armed marker (a coral ring with a
// check) as its first child; the timer button shows "00:10", an info badge and, while it runs,
// a stop badge. Also the hint marker template and the drawer's and the hint's tweens.
namespace tv {

class GameObject;
class GameManager;

class PowerDrawer {
public:
    static constexpr float kButtonSize = 128;  // canvas units, round
    static constexpr float kPitch = 156;       // from one drawer button to the next

    static void Build(GameObject* canvas, GameObject* templates, GameManager& manager);
};

}  // namespace tv
