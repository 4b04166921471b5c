#pragma once
// The editor's colour picker: a hue bar and a saturation/value square for that hue, each with a
// marker, and ResultColor, the preview swatch that always shows the chosen colour (opaque).
// Pressing or dragging on the bar or the square moves its marker; the square's picture is
// redrawn when the hue changes. The hex text under the swatch names the colour.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace tv {

class Image;
class Text;

class ColorPicker : public BehaviourT<ColorPicker> {
public:
    static constexpr int kSquareTexels = 64;
    static constexpr int kBarTexels = 256;

    ObjRef HueBar, SvSquare, HueMarker, SvMarker;
    Ref<Image> ResultColor;
    Ref<Text> HexText;
    float hue = 0;  // 0..1 around the colour wheel
    float saturation = 1;
    float value = 1;

    // h in 0..1 (wrapping), s and v in 0..1.
    static Color FromHsv(float h, float s, float v);
    static const char* BarSpriteName() { return "ColorPickerHue"; }
    static const char* SquareSpriteName() { return "ColorPickerSV"; }

    void SetHsv(float h, float s, float v);

    void Awake() override;
    void Update() override;

private:
    void PaintSquare();
    void Show();
    float shownHue_ = -1;
};

}  // namespace tv
