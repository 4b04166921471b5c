// EditorFront: opening the pixel editor from the draw tab's grid sizes, and leaving it.
//
//   btnDraw16/32/64  level name CustomArt_<CustomID>; menu hidden, editor bar, save, settings
//                    and back shown; the grid shown and framed; background 231/231/231 (alpha
//                    byte 1); "Custom_Level_Started_<n>x<n>"
//   LeaveEditor      unsaved paint: the save prompt; none: the main screen is built again
#include <string>

#include "board/PanZoom.h"
#include "common/LevelKeys.h"
#include "common/SoundFX.h"
#include "creation/DrawManager.h"
#include "creation/EditorFront.h"
#include "engine/core/GameObject.h"
#include "engine/world/Camera.h"
#include "platform/Analytics.h"
#include "platform/Prefs.h"

#include "board/PlayControls.h"
#include "board/PlayState.h"
#include "common/MainScreen.h"
#include "common/Messages.h"
#include "library/LevelFlow.h"
#include "library/MenuTabs.h"

namespace tv {

namespace {

// The editor's backdrop. Its alpha byte is 1, not 255: only the camera's clear reads it.
constexpr Color kEditorBackdrop = Color::FromBytes(231, 231, 231, 1);

void Frame(PanZoom& camera, int side) {
    if (side == 16) camera.Gen16x16();
    if (side == 32) camera.Gen32x32();
    if (side == 64) camera.Gen64x64();
}

}  // namespace

void EditorFront::OpenEditor(int side) {
    SoundFX::Click();
    p_.play.imgName = LevelKeys::CustomArtName(Prefs::GetInt(LevelKeys::kCustomID, 0));
    SetShown(p_.tabs.MainMenu, false);
    for (const ObjRef* o : {&DrawingPanel, &p_.flow.DrawingColorPicker, &p_.flow.CustomSaveButtonGP,
                            &p_.controls.SettingsButton, &p_.controls.BackButton})
        SetShown(*o, true);
    SetShown(p_.tabs.SelectGridPanel, false);
    DrawManager* dm = DrawManager::Instance;
    GameObject* grid = dm ? dm->PrepareGrid(side) : nullptr;
    if (grid) grid->SetActive(true);
    if (PanZoom* camera = PanZoom::Instance) Frame(*camera, side);
    if (Camera* cam = Camera::Main()) cam->backgroundColor = kEditorBackdrop;
    if (dm) dm->currentGrid = grid;
    const std::string n = std::to_string(side);
    Analytics::Event("Custom_Level_Started_" + n + "x" + n, "type", "Level_Started");
}

void EditorFront::LeaveEditor() {
    if (p_.flow._canSaveCustom) {
        SetShown(SaveCustomImagePopUp, true);
        return;
    }
    MainScreen::Reload();
}

}  // namespace tv
