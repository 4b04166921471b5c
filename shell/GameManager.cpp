// GameManager is the front the layout and the automation talk to; each feature's logic lives in
// a file of its own, as GameManager member functions:
//   board/LevelCompletion.cpp   levelComplete, the first completion, the completed picture
//   board/PowerUps.cpp          arming the powers, DisarmPowers, the auto fill a fill consumes
//   board/TimerFill.cpp         EnableTimerFill, DisableTimerFill, the timer's frame step
//   board/PowerHelp.cpp         the power help panel's buttons and the hint
//   board/PowerDrawer.cpp       btnTogglePowerUps and the drawer's collapse
//   board/CellShapes.cpp        the four cell shapes and their markers
//   library/LevelFlow.cpp       the capture after completion, the gray board left behind
//   library/LevelButtons.cpp    the library buttons of the level on the board
//   library/MenuTabs.cpp        the bottom bar, My Work's two lists, the draw tab
//   library/MenuPages.cpp       the page tabs and resetMainMenuTabs
//   shell/StartUp.cpp           Start: the twelve steps of the start-up sequence
//   shell/PermissionAnswers.cpp the storage permission's three answers
//   shell/CheckSettings.cpp     CheckSettings
//   shell/SettingsButtons.cpp   btnSettings, btnMusic, btnSFX, btnVibration, btnEffects
//   shell/SelectMusic.cpp       SelectMusic
//   shell/FrameStep.cpp         Update: badge, scroll lock, timer fill, help camera move, back key
//   shell/HowToPlay.cpp         btnHelp
//   shell/Fader.cpp             ShowFade, HideFade
//   shell/Feedback.cpp          VibrationSmall/Medium/Big, ShowMessage
// This file keeps creation and the small calls board code makes instead of writing fields.
#include "shell/GameManager.h"

#include "engine/assets/Assets.h"

namespace tv {

void GameManager::Awake() {
    // The cell shapes the asset registry draws, unless the layout gave others.
    const Sprite** faces[] = {&ShapeSqaure, &ShapeCircle, &ShapeTriangle, &ShapePolygon};
    const Sprite** borders[] = {&ShapeBorderSquare, &ShapeBorderCircle, &ShapeBorderTriangle,
                                &ShapeBorderPolygon};
    for (size_t i = 0; i < kShapeNames.size(); ++i) {
        const std::string name = "Cell" + std::string(kShapeNames[i]);
        if (!*faces[i]) *faces[i] = Assets::Sprite(name);
        if (!*borders[i]) *borders[i] = Assets::Sprite(name + "Border");
    }
}

void GameManager::OnCellFilled() {
    // Something on the board changed since the last capture: leaving takes a thumbnail.
    _canSave = true;
    ConsumeAutoFill();
}

void GameManager::StopHelpMove() {
    helpMover = false;
}

}  // namespace tv
