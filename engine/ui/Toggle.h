#pragma once
// An on/off control. A tap flips isOn and fires onValueChanged; SetIsOnWithoutNotify sets it
// silently. `graphic` (a checkmark, an "on" picture) is shown only while on. With a switch look
// (Ui::Toggle builds one) the track takes the accent colour and the knob slides across.
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace tv {

class Toggle : public ComponentT<Toggle, Selectable> {
public:
    UiEvent<bool> onValueChanged;
    ObjRef graphic;      // shown while on
    Ref<Graphic> track;  // switch look: coloured onColor / offColor
    ObjRef knob;         // switch look: slides between knobOffX and knobOnX
    Color onColor = Color::White();
    Color offColor = Color::White();
    float knobOffX = 0, knobOnX = 0;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(const PointerEventData&) override;
    void Start() override;
    void Update() override;

private:
    void ShowState(bool snap);
    bool isOn_ = false;
    float knobT_ = 0;  // 0 = off position, 1 = on position
};

}  // namespace tv
