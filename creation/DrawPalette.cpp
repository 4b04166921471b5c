// DrawManager: the palette row and the colours the player adds from the picker. A colour
// button has a "Color" image (its colour) and an "Active" marker; the layout's own buttons are
// named "btnColor", added ones by their index in the store. Added colours go to position 1 of
// the row; restored ones stand newest first from position 4, after the layout's first four.
#include <algorithm>
#include <string>

#include "common/LevelKeys.h"
#include "common/Messages.h"
#include "common/SoundFX.h"
#include "creation/DrawManager.h"
#include "creation/EditorFront.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "platform/Prefs.h"

namespace tv {

namespace {

constexpr int kAddedPosition = 1;
constexpr int kRestoredPosition = 4;

Image* ColorImage(GameObject* button) {
    GameObject* part = button ? button->FindChild("Color") : nullptr;
    return part ? part->GetComponent<Image>() : nullptr;
}

void ShowActive(GameObject* button, bool shown) {
    if (GameObject* active = button ? button->FindChild("Active") : nullptr)
        active->SetActive(shown);
}

bool IsIndex(const std::string& name) {
    return !name.empty() &&
           std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void DrawManager::MarkOnly(GameObject* button) {
    if (GameObject* row = ColorButtonContainer.Get())
        for (GameObject* child : row->Children()) ShowActive(child, false);
    ShowActive(button, true);
}

GameObject* DrawManager::MakeColorButton(Color color, const std::string& name, bool active) {
    GameObject* row = ColorButtonContainer.Get();
    GameObject* tpl = ColorButtonPrefab.Get();
    if (!row || !tpl) return nullptr;
    GameObject* button = row->GetWorld().Instantiate(tpl, row);
    button->SetActive(true);
    button->SetLocalScale({1, 1, 1});
    button->SetName(name);
    if (Image* face = ColorImage(button)) face->color = color;
    ShowActive(button, active);
    return button;
}

void DrawManager::SelectColor() {
    SoundFX::Click();
    GameObject* button = EventSystem::Current().currentSelectedGameObject();
    Image* face = ColorImage(button);
    if (!face) return;
    CurentColor = face->color;
    MarkOnly(button);
}

void DrawManager::btnColorPicker() {
    SoundFX::Click();
    SetShown(ColorPickerObj, !IsShown(ColorPickerObj));
}

void DrawManager::btnSelectColorFromColorPicker() {
    SoundFX::Click();
    // An added colour is stored under the newColorID counter. While the store could not be
    // read the counter reads 0, and the colour would be written over the first one added.
    if (!Prefs::IsLoaded()) {
        Messages::Show(EditorFront::kStoreUnread);
        return;
    }
    const Image* result = ResultColor.Get();
    GameObject* row = ColorButtonContainer.Get();
    if (!result || !row) return;
    const Color picked = result->color;
    for (GameObject* child : row->Children()) {
        const Image* face = ColorImage(child);
        if (face && !child->IsDestroyed() && Color::DistanceSq(face->color, picked) < 1e-10) {
            Messages::ShowTranslated("Color already exists");
            return;
        }
    }
    MarkOnly(nullptr);
    CurentColor = picked;
    const int index = Prefs::GetInt(LevelKeys::kNewColorID, 0);
    GameObject* button = MakeColorButton(picked, std::to_string(index), true);
    saveColor(picked);
    SetShown(ColorPickerObj, false);
    if (button) button->SetSiblingIndex(kAddedPosition);
    Messages::ShowTranslated("Color added in palette");
}

void DrawManager::saveColor(Color color) {
    const int i = Prefs::GetInt(LevelKeys::kNewColorID, 0);
    Prefs::SetFloat(LevelKeys::AddedColor(i, 'R'), color.r);
    Prefs::SetFloat(LevelKeys::AddedColor(i, 'G'), color.g);
    Prefs::SetFloat(LevelKeys::AddedColor(i, 'B'), color.b);
    Prefs::SetInt(LevelKeys::kNewColorID, i + 1);
}

void DrawManager::getSavedColors() {
    const int count = Prefs::GetInt(LevelKeys::kNewColorID, 0);
    for (int i = 0; i < count; ++i) {
        const std::string name = std::to_string(i);
        if (Prefs::GetString(LevelKeys::AddedColorAvailable(name)) == LevelKeys::kNo) continue;
        const Color color{Prefs::GetFloat(LevelKeys::AddedColor(i, 'R')),
                          Prefs::GetFloat(LevelKeys::AddedColor(i, 'G')),
                          Prefs::GetFloat(LevelKeys::AddedColor(i, 'B')), 1};
        if (GameObject* button = MakeColorButton(color, name, false))
            button->SetSiblingIndex(kRestoredPosition);
    }
}

void DrawManager::DeleteColor() {
    GameObject* button = pressedColorButton.Get();
    pressedColorButton = ObjRef();
    // The layout's colours stay; only added ones (named by their index) can go.
    if (!button || button->Name() == kLayoutColorName || !IsIndex(button->Name())) return;
    Prefs::SetString(LevelKeys::AddedColorAvailable(button->Name()), LevelKeys::kNo);
    button->GetWorld().Destroy(button);
    Messages::ShowTranslated("Color Removed");
    // The button is gone by then, so the colour at position 1 is a live one.
    Invoke("set1stColor", kSet1stColorDelay, [this] { set1stColor(); });
}

void DrawManager::set1stColor() {
    SoundFX::Click();
    GameObject* row = ColorButtonContainer.Get();
    GameObject* second = row ? row->GetChild(kAddedPosition) : nullptr;
    MarkOnly(second);
    if (const Image* face = ColorImage(second)) CurentColor = face->color;
}

}  // namespace tv
