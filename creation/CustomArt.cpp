// EditorFront: custom art, a drawing of the editor kept as CustomArt_<n>.png.
//
//   ShowLastSavedImage   the editor's save button: with paint, save and, once the file is
//                        written, preview the art after the reload ("PreviewImg" = 5);
//                        without, "Cannot save empty project" and the discard path
//   btnSaveCustomImage   the save prompt's save: refused with a message while the store could
//                        not be read; else named after CustomID, unpainted cells and the
//                        editor's controls hidden, the capture; once its file is safely written
//                        <name>_Completed "Yes", CustomID + 1 and the reload; when it cannot be
//                        written a toast, and the drawing is back in the editor as it was, no
//                        key changed
//   btnCancelCustomImage nothing written; the main screen is built again
//   btnShowCustomPreviewPanel / btnClosePreviewPanel / AskToDeleteCustomArt / DeleteCustomArt
//                        the preview panel, which acts on the art it was opened on
#include <algorithm>
#include <cctype>
#include <string_view>

#include "common/LevelKeys.h"
#include "common/SoundFX.h"
#include "creation/CustomArtPicture.h"
#include "creation/DrawManager.h"
#include "creation/DrawPixel.h"
#include "creation/EditorFront.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteRenderer.h"
#include "library/CustomArtList.h"
#include "library/LevelButtonView.h"
#include "platform/Analytics.h"
#include "platform/DataDir.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

#include "board/PlayControls.h"
#include "board/PlayState.h"
#include "common/MainScreen.h"
#include "common/Messages.h"
#include "library/LevelFlow.h"
#include "library/MenuTabs.h"

namespace tv {

namespace {

// The grid's unpainted cells and its lines, which are a drawing aid, not part of the picture:
// hidden for the capture, shown again when the drawing goes back to the editor.
void ShowUnpainted(bool shown) {
    DrawManager* dm = DrawManager::Instance;
    GameObject* grid = dm ? dm->currentGrid.Get() : nullptr;
    if (!grid) return;
    for (GameObject* child : grid->Children())
        if (auto* cell = child->GetComponent<DrawPixel>(); cell && !cell->_isFilled)
            child->SetActive(shown);
    if (auto* lines = grid->GetComponent<SpriteRenderer>()) lines->SetEnabled(shown);
}

// "CustomArt_" and a number: the only names the preview's Delete may remove.
bool IsArtName(const std::string& name) {
    const std::string_view prefix = "CustomArt_";
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return false;
    return std::all_of(name.begin() + std::ptrdiff_t(prefix.size()), name.end(),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
}

}  // namespace

void EditorFront::ShowLastSavedImage() {
    if (p_.flow._canSaveCustom) {
        SaveArt(true);
        return;
    }
    Messages::Show("Cannot save empty project");
    btnCancelCustomImage();
}

void EditorFront::btnSaveCustomImage() {
    SaveArt(false);
}

void EditorFront::SaveArt(bool preview) {
    SoundFX::Click();
    // The drawing's file is named after the stored counter. While another program keeps the
    // store from being read, the counter reads 0 and the name can be a saved drawing's.
    if (!Prefs::IsLoaded()) {
        Messages::Show(kStoreUnread);
        return;
    }
    // Named now, not when the editor opened: the store may have been read since.
    p_.play.imgName = LevelKeys::CustomArtName(Prefs::GetInt(LevelKeys::kCustomID, 0));
    ShowUnpainted(false);
    SetShown(SaveCustomImagePopUp, false);
    SetShown(p_.flow.DrawingColorPicker, false);
    if (GameObject* strip = p_.play.ColorsData.Get()) strip->SetLocalScale({0, 0, 1});
    for (const ObjRef* o : {&p_.controls.BackButton, &p_.controls.ZoomBtns,
                            &p_.flow.CustomSaveButtonGP, &p_.controls.SettingsButton})
        SetShown(*o, false);
    p_.play._saveThumbnail = true;
    SetShown(p_.flow.SavingText, true);
    // The number is used up only once the file is on disk, so a failed write neither skips a
    // number nor leaves a key naming no file.
    const std::string art = p_.play.imgName;
    p_.flow.CaptureThen([art, preview](bool saved) {
        if (EditorFront* front = Current()) {
            if (saved)
                front->ArtSaved(art, preview);
            else
                front->ArtNotSaved();
        }
    });
}

void EditorFront::ArtSaved(const std::string& art, bool preview) {
    Prefs::SetString(LevelKeys::Completed(art), LevelKeys::kYes);
    Prefs::SetInt(LevelKeys::kCustomID, Prefs::GetInt(LevelKeys::kCustomID, 0) + 1);
    if (preview) {
        Prefs::SetInt(LevelKeys::kPreviewImg, LevelKeys::kDone);
        Analytics::Event("Custom_Level_Saved", "type", "Level_Complete");
    }
    MainScreen::Reload();
}

void EditorFront::ArtNotSaved() {
    // The player keeps the drawing and may try again (or discard it); nothing was stored.
    Messages::Show(kSaveFailed);
    ShowUnpainted(true);
    SetShown(p_.flow.SavingText, false);
    p_.play._saveThumbnail = false;
    for (const ObjRef* o : {&p_.flow.DrawingColorPicker, &p_.controls.BackButton,
                            &p_.flow.CustomSaveButtonGP, &p_.controls.SettingsButton})
        SetShown(*o, true);
}

void EditorFront::btnCancelCustomImage() {
    SoundFX::Click();
    Analytics::Event("Custom_Level_Not_Saved", "type", "Level_Complete");
    MainScreen::Reload();
}

void EditorFront::btnShowCustomPreviewPanel(const Sprite* sprite) {
    SoundFX::Click();
    // What the preview's actions act on: the art it is opened on, whatever renames the level
    // while it shows.
    previewed_ = IsArtName(p_.play.imgName) ? p_.play.imgName : std::string();
    SetShown(CustomPreviewPanel, true);
    if (Text* title = CustomPreviewTitle.Get()) title->text = CustomArtList::Title(previewed_);
    Image* picture = CustomPreviewImg.Get();
    if (!picture) return;
    if (sprite) picture->sprite = *sprite;
    // The tile holds a small copy; the panel shows the saved file at full size when it can.
    if (const Sprite* full = CustomArtPicture::Load(p_.play.imgName)) picture->sprite = *full;
    picture->color = Color::White();
}

void EditorFront::ShowPreviewOf(GameObject* picture) {
    const Image* image = picture ? picture->GetComponent<Image>() : nullptr;
    btnShowCustomPreviewPanel(image ? &image->sprite : nullptr);
}

void EditorFront::btnClosePreviewPanel() {
    SoundFX::Click();
    SetShown(DeleteArtPrompt, false);
    SetShown(CustomPreviewPanel, false);
    previewed_.clear();
    if (Image* picture = CustomPreviewImg.Get()) picture->sprite = Sprite();
    p_.play.imgName.clear();
    p_.tabs.btnMyWork();
    p_.tabs.btnMyWork_Completed();
}

void EditorFront::AskToDeleteCustomArt() {
    SoundFX::Click();
    // A layout without the question deletes at once, as the preview's Delete always did.
    if (!DeleteArtPrompt) {
        DeleteCustomArt();
        return;
    }
    SetShown(DeleteArtPrompt, true);
}

void EditorFront::CloseDeletePrompt() {
    SoundFX::Click();
    SetShown(DeleteArtPrompt, false);
}

void EditorFront::DeleteCustomArt() {
    const std::string art =
        !previewed_.empty() && IsShown(CustomPreviewPanel) ? previewed_ : p_.play.imgName;
    if (!IsArtName(art)) {
        Log::Warning("Not deleting \"" + art + "\": not custom art");
        return;
    }
    SoundFX::Click();
    const std::string file = DataDir::Path(LevelKeys::CustomArtFile(art));
    if (DataDir::FileExists(file)) (void)DataDir::Delete(file);
    Prefs::SetString(LevelKeys::Completed(art), LevelKeys::kNo);
    Prefs::SetInt(LevelKeys::kDeleteArt, LevelKeys::kDone);
    Analytics::Event("Custom_Level_Deleted", "type", "Custom_Level_Delete");
    MainScreen::Reload();
}

}  // namespace tv
