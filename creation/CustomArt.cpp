// GameManager: custom art, a drawing of the editor kept as CustomArt_<n>.png.
//
//   ShowLastSavedImage   the editor's save button: with paint, save and preview the art after
//                        the reload ("PreviewImg" = 5); without, "Cannot save empty project" and
//                        the discard path
//   btnSaveCustomImage   unpainted cells hidden, <name>_Completed "Yes", CustomID + 1, the
//                        editor's controls hidden, the capture with return to the menu
//   btnCancelCustomImage nothing written; the main screen is built again
//   btnShowCustomPreviewPanel / btnClosePreviewPanel / DeleteCustomArt   the preview panel
// Every path that ends the editor or the preview reloads the main screen through MainScreen,
// which first empties the catalogue's category list.
#include "creation/CustomArtPicture.h"
#include "creation/DrawManager.h"
#include "creation/DrawPixel.h"
#include "creation/EditorMessages.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/world/SpriteRenderer.h"
#include "library/LevelButtonView.h"
#include "library/LevelKeys.h"
#include "online/FirebaseLevels.h"
#include "platform/Analytics.h"
#include "platform/DataDir.h"
#include "platform/Prefs.h"
#include "shell/GameManager.h"
#include "shell/MainScreen.h"
#include "shell/SoundFX.h"

namespace tv {

namespace {

void Click() {
    if (SoundFX::Instance) SoundFX::Instance->playButtonClick();
}

void HideUnpainted(const GameManager& gm) {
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
        if (fx != gm.ColorBlastFXSquare.Get()) fx->SetActive(false);
}

}  // namespace

void GameManager::ShowLastSavedImage() {
    if (_canSaveCustom) {
        btnSaveCustomImage();
        Prefs::SetInt(LevelKeys::kPreviewImg, LevelKeys::kDone);
        Analytics::Event("Custom_Level_Saved", "type", "Level_Complete");
        return;
    }
    ShowMessage("Cannot save empty project");
    btnCancelCustomImage();
}

void GameManager::btnSaveCustomImage() {
    FirebaseLevels::ForgetCategories();
    Click();
    HideUnpainted(*this);
    Prefs::SetString(LevelKeys::Completed(imgName), LevelKeys::kYes);
    Prefs::SetInt(LevelKeys::kCustomID, Prefs::GetInt(LevelKeys::kCustomID, 0) + 1);
    SetShown(SaveCustomImagePopUp, false);
    SetShown(DrawingColorPicker, false);
    if (GameObject* strip = ColorsData.Get()) strip->SetLocalScale({0, 0, 1});
    for (const ObjRef* o : {&BackButton, &ZoomBtns, &CustomSaveButtonGP, &SettingsButton})
        SetShown(*o, false);
    _saveThumbnail = true;
    SetShown(SavingText, true);
    // The capture writes <imgName>.png and reloads the main screen when it is done.
    if (saveThumbnailNow)
        saveThumbnailNow(true);
    else
        MainScreen::Reload();
}

void GameManager::btnCancelCustomImage() {
    FirebaseLevels::ForgetCategories();
    Click();
    Analytics::Event("Custom_Level_Not_Saved", "type", "Level_Complete");
    MainScreen::Reload();
}

void GameManager::btnShowCustomPreviewPanel(const Sprite* sprite) {
    Click();
    SetShown(CustomPreviewPanel, true);
    Image* picture = CustomPreviewImg.Get();
    if (!picture) return;
    if (sprite) picture->sprite = *sprite;
    // The tile holds a small copy; the panel shows the saved file at full size when it can.
    if (const Sprite* full = CustomArtPicture::Load(imgName)) picture->sprite = *full;
    picture->color = Color::White();
}

void GameManager::btnClosePreviewPanel() {
    Click();
    SetShown(CustomPreviewPanel, false);
    if (Image* picture = CustomPreviewImg.Get()) picture->sprite = Sprite();
    imgName.clear();
    btnMyWork();
    btnMyWork_Completed();
}

void GameManager::DeleteCustomArt() {
    FirebaseLevels::ForgetCategories();
    Click();
    const std::string file = DataDir::Path(LevelKeys::CustomArtFile(imgName));
    if (DataDir::FileExists(file)) (void)DataDir::Delete(file);
    Prefs::SetString(LevelKeys::Completed(imgName), LevelKeys::kNo);
    Prefs::SetInt(LevelKeys::kDeleteArt, LevelKeys::kDone);
    Analytics::Event("Custom_Level_Deleted", "type", "Custom_Level_Delete");
    MainScreen::Reload();
}

}  // namespace tv
