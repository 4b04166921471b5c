#include "shell/BackKey.h"

#include "board/PowerUps.h"
#include "board/ShapeControls.h"
#include "calendar/CalendarManager.h"
#include "common/ScreenFader.h"
#include "creation/DrawManager.h"
#include "creation/EditorFront.h"
#include "creation/PhotoMode.h"
#include "creation/PicturePicker.h"
#include "engine/Engine.h"
#include "engine/ui/ModalPanel.h"
#include "library/CategoryPages.h"
#include "shell/GameManager.h"
#include "shell/RateUs_Update.h"

namespace tv {

namespace {

bool PickerOfTheEditor(GameManager&) {
    const DrawManager* editor = DrawManager::Instance;
    return editor && IsShown(editor->ColorPickerObj);
}

// The settings' list of languages, over the settings; closing it leaves them open.
GameObject* LanguageList() {
    GameObject* top = ModalPanel::Topmost();
    return top && top->Name() == "LanguagePanel" ? top : nullptr;
}

bool CalendarPicker(GameManager&) {
    const CalendarManager* calendar = CalendarManager::Instance;
    return calendar && calendar->PickerShown();
}

bool RateUsShown(GameManager&) {
    const RateUs_Update* rate = RateUs_Update::Instance;
    return rate && IsShown(rate->RateUsPanel);
}

constexpr BackKey::Overlay kOverlays[] = {
    // The rewards and rate-us panels have the topmost canvases of the menu.
    {"DailyRewards", [](GameManager& gm) { return IsShown(gm.DailyRewardsPanel); },
     [](GameManager& gm) { SetShown(gm.DailyRewardsPanel, false); }},
    {"RateUs", RateUsShown, [](GameManager&) { RateUs_Update::Call(&RateUs_Update::Later); }},
    {"DeleteArtPrompt", [](GameManager& gm) { return IsShown(gm.Editor().DeleteArtPrompt); },
     [](GameManager& gm) { gm.Editor().CloseDeletePrompt(); }},
    // As its decline control: the player hears why new levels stay away.
    {"PermissionPanel", [](GameManager& gm) { return IsShown(gm.PermissionPanel); },
     [](GameManager& gm) { gm.HidePermissionPanel(); }},
    {"UpdateGamePanel", [](GameManager& gm) { return IsShown(gm.UpdateGamePanel); },
     [](GameManager& gm) { gm.cancelUpdate(); }},
    // An armed power's help backs out of arming it, as its cancel does; the timer's info page
    // only closes, as its OK does, so a running timer fill goes on.
    {"PowerHelp", [](GameManager& gm) { return IsShown(gm.TutorialsSeparatePanel); },
     [](GameManager& gm) {
         if (IsShown(gm.TutTimer))
             gm.UseTutorial();
         else
             gm.CancelUseTutorial();
     }},
    {"HowToPlay", [](GameManager& gm) { return IsShown(gm.HelpPanel); },
     [](GameManager& gm) { gm.btnHelp(); }},
    {"LanguagePanel", [](GameManager&) { return LanguageList() != nullptr; },
     [](GameManager&) { LanguageList()->SetActive(false); }},
    {"SettingsPanel", [](GameManager& gm) { return IsShown(gm.SettingsPanel); },
     [](GameManager& gm) { gm.btnSettings(); }},
    // Under help and settings, which it can open; a drawer already closing is closed again,
    // which changes nothing, rather than letting back fall through to quitting.
    {"SideMenu", [](GameManager& gm) { return IsShown(gm.SideMenu); },
     [](GameManager& gm) { gm.btnSideMenu(); }},
    // The picture's choice first, then the list of pictures under it.
    {"PictureChoice",
     [](GameManager&) {
         return PicturePicker::Instance && IsShown(PicturePicker::Instance->PictureChoicePanel);
     },
     [](GameManager&) { PicturePicker::Call(&PicturePicker::CloseTopPanel); }},
    {"PicturesList",
     [](GameManager&) {
         return PicturePicker::Instance && IsShown(PicturePicker::Instance->PicturesPanel);
     },
     [](GameManager&) { PicturePicker::Call(&PicturePicker::CloseTopPanel); }},
    {"ColorPicker", PickerOfTheEditor,
     [](GameManager&) { DrawManager::Call(&DrawManager::btnColorPicker); }},
    // As "Keep drawing": the drawing stays in the editor.
    {"SavePrompt", [](GameManager& gm) { return IsShown(gm.SaveCustomImagePopUp); },
     [](GameManager& gm) { SetShown(gm.SaveCustomImagePopUp, false); }},
    {"CustomArtPreview", [](GameManager& gm) { return IsShown(gm.CustomPreviewPanel); },
     [](GameManager& gm) { gm.btnClosePreviewPanel(); }},
    {"CalendarPicker", CalendarPicker,
     [](GameManager&) { CalendarManager::Call(&CalendarManager::ClosePicker); }},
    // The camera view over the hidden menu: back leaves it for the menu, as its close control.
    {"PhotoMode", [](GameManager& gm) { return gm.Photo().IsOpen(); },
     [](GameManager& gm) { gm.Photo().btnClosePhotoMode(); }},
    {"GridSizePanel", [](GameManager& gm) { return IsShown(gm.SelectGridPanel); },
     [](GameManager& gm) { gm.btnSelectGrid(); }},
    {"PowerDrawer", [](GameManager& gm) { return gm.Powers().PowerDrawerOpen(); },
     [](GameManager& gm) { gm.btnTogglePowerUps(); }},
    {"ShapesDrawer", [](GameManager& gm) { return gm.Shapes().ShapesDrawerOpen(); },
     [](GameManager& gm) { gm.btnToggleShapes(); }},
    {"CategoryPage", [](GameManager& gm) { return gm.Categories().AnyPageShown(); },
     [](GameManager& gm) { gm.CloseCategoryPanel(); }},
    // The finished picture's card: home, as its home button.
    {"CompletionCard", [](GameManager& gm) { return IsShown(gm.LevelCompletePanel); },
     [](GameManager& gm) { gm.btnRestart(); }},
};

}  // namespace

std::span<const BackKey::Overlay> BackKey::Overlays() {
    return kOverlays;
}

void BackKey::Press(GameManager& gm) {
    for (const Overlay& overlay : kOverlays)
        if (overlay.shown(gm)) {
            overlay.close(gm);
            return;
        }
    if (IsShown(gm.BackButton)) {
        // As for the on-screen back control: while the fader covers a level that is still
        // opening, leaving would let the opening build its board over the menu afterwards.
        if (!gm.Fade().IsUp()) gm.callBackButton();
    } else if (IsShown(gm.MainMenu) || IsShown(gm.MyWorkPanel)) {
        Engine::Instance()->Quit(0);
    }
}

}  // namespace tv
