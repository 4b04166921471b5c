#include "shell/BackKey.h"

#include "board/PowerUps.h"
#include "board/ShapeControls.h"
#include "calendar/CalendarManager.h"
#include "common/ScreenFader.h"
#include "creation/DrawManager.h"
#include "creation/EditorFront.h"
#include "engine/Engine.h"
#include "engine/ui/ModalPanel.h"
#include "library/CategoryPages.h"
#include "shell/GameManager.h"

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

constexpr BackKey::Overlay kOverlays[] = {
    {"DeleteArtPrompt", [](GameManager& gm) { return IsShown(gm.Editor().DeleteArtPrompt); },
     [](GameManager& gm) { gm.Editor().CloseDeletePrompt(); }},
    {"PermissionPanel", [](GameManager& gm) { return IsShown(gm.PermissionPanel); },
     [](GameManager& gm) { SetShown(gm.PermissionPanel, false); }},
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
    {"ColorPicker", PickerOfTheEditor,
     [](GameManager&) { DrawManager::Call(&DrawManager::btnColorPicker); }},
    // As "Keep drawing": the drawing stays in the editor.
    {"SavePrompt", [](GameManager& gm) { return IsShown(gm.SaveCustomImagePopUp); },
     [](GameManager& gm) { SetShown(gm.SaveCustomImagePopUp, false); }},
    {"CustomArtPreview", [](GameManager& gm) { return IsShown(gm.CustomPreviewPanel); },
     [](GameManager& gm) { gm.btnClosePreviewPanel(); }},
    {"CalendarPicker", CalendarPicker,
     [](GameManager&) { CalendarManager::Call(&CalendarManager::ClosePicker); }},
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
