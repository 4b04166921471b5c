#pragma once
// A one-line text entry. A tap focuses it; while focused, typed text (Input::TypedText) is
// appended up to characterLimit code points (0: no limit), Backspace removes the last code
// point, Enter ends the edit. A press elsewhere also ends it. onValueChanged fires on each
// change, onEndEdit when the edit ends. The placeholder shows while the text is empty. While
// focused it asks for platform text input (Input::RequestTextInput), which on a phone raises the
// on-screen keyboard.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace tv {

class InputField : public ComponentT<InputField, Selectable> {
public:
    Ref<Text> textComponent;
    Ref<Text> placeholder;
    ObjRef caret;  // a thin bar shown blinking after the text while focused
    int characterLimit = 0;
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(const std::string& text);
    bool IsFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(const PointerEventData&) override;
    void OnDeselect() override;
    void Update() override;
    void Start() override;
    void OnDisable() override;

private:
    void Refresh();
    std::string Limited(std::string text) const;
    std::string text_;
    bool focused_ = false;
    float caretTime_ = 0;
};

}  // namespace tv
