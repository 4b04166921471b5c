#pragma once
// The colour picker (DrawManager::ColorPickerObj): a card over the editor with a
// saturation/value square, a hue bar, the preview swatch ResultColor with the colour's hex
// text, "Add to palette" and a close button; a tap beside the card closes it too. While it is
// open the grid takes no taps and does not pan or zoom.
namespace tv {

class GameObject;
class DrawManager;

class ColorPickerPanel {
public:
    static GameObject* Build(GameObject* canvas, DrawManager& editor);
};

}  // namespace tv
