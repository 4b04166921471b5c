#pragma once
// A value between minValue and maxValue set by pressing or dragging along the track. The fill
// rectangle grows from the left to the value and the handle sits at it. wholeNumbers rounds the
// value; onValueChanged fires on every change of value (not for SetValueWithoutNotify).
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace tv {

class Slider : public ComponentT<Slider, Selectable> {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    UiEvent<float> onValueChanged;
    Ref<RectTransform> fillRect;    // anchored from the left edge to the value
    Ref<RectTransform> handleRect;  // anchored at the value
    // The area whose width maps onto the range; the slider's own rectangle when empty.
    Ref<RectTransform> trackRect;

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // value as 0..1 of the range.
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    bool TakesDrag() const override { return true; }
    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void Start() override;

private:
    float Clean(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void SetFromScreen(Vec2 screen);
    float value_ = 0;
};

}  // namespace tv
