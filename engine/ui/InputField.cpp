/*
 * Keeps a one-line UTF-8 string and mirrors it into a label, a placeholder and a blinking caret
 * bar. SetText and the typing in Update both pass through Printable and Limited before text_
 * changes, and listeners hear only real changes. focused_ gates the edit: activation sets it, and
 * Enter, deselection or disabling clears it through DeactivateInputField, which ends each edit
 * once.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Utf8.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace tv {
namespace {

// One line of text: typed line breaks, tabs and other control bytes are dropped.
std::string Printable(std::string_view typed) {
    std::string out;
    for (char c : typed)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) out += c;
    return out;
}

void DropLastCodePoint(std::string& s) {
    if (s.empty()) return;
    // Steps back over UTF-8 continuation bytes (10xxxxxx) to the lead byte: for C3 A9 it stops at
    // C3 and both bytes go.
    std::size_t i = s.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    s.erase(i);
}

}  // namespace

std::string InputField::Limited(std::string text) const {
    if (characterLimit <= 0) return text;
    std::size_t pos = 0;
    // Counts code points, not bytes, so the cut falls between characters; with limit 3, "abcde" is
    // cut at byte 3.
    for (int n = 0; pos < text.size() && n < characterLimit; ++n) Utf8::Next(text, pos);
    text.erase(pos);
    return text;
}

void InputField::SetText(const std::string& text) {
    std::string limited = Limited(Printable(text));
    if (limited == text_) return;
    text_ = std::move(limited);
    Refresh();
    onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
    if (!IsInteractable() || focused_) return;
    focused_ = true;
    caretTime_ = 0;
    // Selecting this field ends the edit of the one before, which lets go of text input first.
    EventSystem::Current().SetSelectedGameObject(gameObject());
    Input::RequestTextInput(true);
    Refresh();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the calls below, so a nested call from an onEndEdit listener returns at once.
    focused_ = false;
    Input::RequestTextInput(false);
    Refresh();
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(const PointerEventData&) {
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::Start() {
    Refresh();
}

void InputField::Update() {
    if (!focused_) return;
    caretTime_ += Time::UnscaledDeltaTime();
    const std::string& typed = Input::TypedText();
    if (!typed.empty() || Input::GetKeyDown(Key::Backspace)) {
        std::string edited = text_ + Printable(typed);
        // Backspace acts after this frame's typed text and before the limit: at limit 3, "abc"
        // plus "d" and Backspace stays "abc".
        if (Input::GetKeyDown(Key::Backspace)) DropLastCodePoint(edited);
        edited = Limited(std::move(edited));
        if (edited != text_) {
            text_ = std::move(edited);
            caretTime_ = 0;  // the caret stays lit while typing
            onValueChanged.Invoke(text_);
        }
    }
    // Needed on focused frames without input too, because the blink follows caretTime_.
    Refresh();
    if (Input::GetKeyDown(Key::Enter)) DeactivateInputField();
}

void InputField::Refresh() {
    if (Text* t = textComponent.Get()) t->text = text_;
    if (Text* p = placeholder.Get()) p->gameObject()->SetActive(text_.empty() && !focused_);
    GameObject* bar = caret.Get();
    if (!bar) return;
    // Blinks at 2 Hz, after the text of a left-aligned label.
    const bool lit = focused_ && std::fmod(caretTime_, 1.0f) < 0.5f;
    bar->SetActive(lit);
    Text* t = textComponent.Get();
    auto* barRect = bar->GetComponent<RectTransform>();
    auto* textRect = t ? t->gameObject()->GetComponent<RectTransform>() : nullptr;
    if (lit && barRect && textRect && bar->Parent() == t->gameObject()->Parent()) {
        const Rect r = textRect->GetRect();
        // The text's right edge plus a gap of 4, with the width capped at the label's: local x 0,
        // r.x -100, r.w 200 and text width 50 give -46.
        const float x =
            t->gameObject()->LocalPosition().x + r.x + std::min(t->PreferredWidth(), r.w) + 4;
        barRect->anchorMin.x = barRect->anchorMax.x = 0.5f;
        const RectTransform* parent = barRect->ParentRect();
        const float parentCentre = parent ? parent->GetRect().Center().x : 0;
        barRect->anchoredPosition.x = x - parentCentre;
    }
}

}  // namespace tv
