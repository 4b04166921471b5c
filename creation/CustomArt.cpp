// EditorFront: custom art, a drawing of the editor kept as CustomArt_<n>.png.
//
//   ShowLastSavedImage   the editor's save button: with paint, save and preview the art after
//                        the reload ("PreviewImg" = 5); without, "Cannot save empty project" and
//                        the discard path
//   btnSaveCustomImage   refused with a message while the store could not be read; else named
//                        after CustomID, unpainted cells hidden, <name>_Completed "Yes",
//                        CustomID + 1, the editor's controls hidden, the capture with return
//                        to the menu
//   btnCancelCustomImage nothing written; the main screen is built again
//   btnShowCustomPreviewPanel / btnClosePreviewPanel / DeleteCustomArt   the preview panel
#include "common/LevelKeys.h"
#include "common/SoundFX.h"
#include "creation/CustomArtPicture.h"
#include "creation/DrawManager.h"
#include "creation/DrawPixel.h"
#include "creation/EditorFront.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/world/SpriteRenderer.h"
#include "library/LevelButtonView.h"
#include "platform/Analytics.h"
#include "platform/DataDir.h"
#include "platform/Prefs.h"

#include "board/PlayControls.h"
#include "board/PlayState.h"
#include "board/ShapeControls.h"
#include "common/MainScreen.h"
#include "common/Messages.h"
#include "library/LevelFlow.h"
#include "library/MenuTabs.h"

namespace tv {

namespace {

void HideUnpainted() {
    DrawManager* dm = DrawManager::Instance;
    GameObject* grid = dm ? dm->currentGrid.Get() : nullptr;
    if (!grid) return;
    for (GameObject* child : grid->Children())
        if (auto* cell = child->GetComponent<DrawPixel>(); cell && !cell->_isFilled)
            child->SetActive(false);
    // The grid's lines are a drawing aid, not part of the picture.
    if (auto* lines = grid->GetComponent<SpriteRenderer>()) lines->SetEnabled(false);
    // Nor is the burst of a cell painted just before the save, still flying.
    for (GameObject* fx : grid->GetWorld().FindAllWithTag("ColorBlast"))
        if (const ShapeControls* shapes = ShapeControls::Current();
            !shapes || fx != shapes->ColorBlastFXSquare.Get())
            fx->SetActive(false);
}

}  // namespace

void EditorFront::ShowLastSavedImage() {
    if (p_.flow._canSaveCustom) {
        if (!SaveCustomImage()) return;
        Prefs::SetInt(LevelKeys::kPreviewImg, LevelKeys::kDone);
        Analytics::Event("Custom_Level_Saved", "type", "Level_Complete");
        return;
    }
    Messages::Show("Cannot save empty project");
    btnCancelCustomImage();
}

void EditorFront::btnSaveCustomImage() {
    (void)SaveCustomImage();
}

bool EditorFront::SaveCustomImage() {
    SoundFX::Click();
    // The drawing's file is named after the stored counter. While another program keeps the
    // store from being read, the counter reads 0 and the name can be a saved drawing's.
    if (!Prefs::IsLoaded()) {
        Messages::Show("Your progress cannot be read yet. Try again in a moment.");
        return false;
    }
    // Named now, not when the editor opened: the store may have been read since.
    p_.play.imgName = LevelKeys::CustomArtName(Prefs::GetInt(LevelKeys::kCustomID, 0));
    HideUnpainted();
    Prefs::SetString(LevelKeys::Completed(p_.play.imgName), LevelKeys::kYes);
    Prefs::SetInt(LevelKeys::kCustomID, Prefs::GetInt(LevelKeys::kCustomID, 0) + 1);
    SetShown(SaveCustomImagePopUp, false);
    SetShown(p_.flow.DrawingColorPicker, false);
    if (GameObject* strip = p_.play.ColorsData.Get()) strip->SetLocalScale({0, 0, 1});
    for (const ObjRef* o : {&p_.controls.BackButton, &p_.controls.ZoomBtns,
                            &p_.flow.CustomSaveButtonGP, &p_.controls.SettingsButton})
        SetShown(*o, false);
    p_.play._saveThumbnail = true;
    SetShown(p_.flow.SavingText, true);
    // The capture writes <imgName>.png and reloads the main screen when it is done.
    if (p_.flow.HasCapture())
        p_.flow.saveThumbnailNow(true);
    else
        MainScreen::Reload();
    return true;
}

void EditorFront::btnCancelCustomImage() {
    SoundFX::Click();
    Analytics::Event("Custom_Level_Not_Saved", "type", "Level_Complete");
    MainScreen::Reload();
}

void EditorFront::btnShowCustomPreviewPanel(const Sprite* sprite) {
    SoundFX::Click();
    SetShown(CustomPreviewPanel, true);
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
    SetShown(CustomPreviewPanel, false);
    if (Image* picture = CustomPreviewImg.Get()) picture->sprite = Sprite();
    p_.play.imgName.clear();
    p_.tabs.btnMyWork();
    p_.tabs.btnMyWork_Completed();
}

void EditorFront::DeleteCustomArt() {
    SoundFX::Click();
    const std::string file = DataDir::Path(LevelKeys::CustomArtFile(p_.play.imgName));
    if (DataDir::FileExists(file)) (void)DataDir::Delete(file);
    Prefs::SetString(LevelKeys::Completed(p_.play.imgName), LevelKeys::kNo);
    Prefs::SetInt(LevelKeys::kDeleteArt, LevelKeys::kDone);
    Analytics::Event("Custom_Level_Deleted", "type", "Custom_Level_Delete");
    MainScreen::Reload();
}

}  // namespace tv
