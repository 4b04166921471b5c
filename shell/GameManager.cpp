// GameManager is the front the layout and the automation talk to; each feature's logic lives in
// a file of its own, as GameManager member functions:
//   board/PowerUps.h            the power-ups, their help panel, the hint, the power drawer
//   board/ShapeControls.h       the four cell shapes, their markers and the shapes drawer
//   board/PlayControls.h        the controls around a played board
//   board/PlayState.h           the level on the board, as board code reads it
//   common/ScreenFader.h        the fader
//   library/LevelCompletion.cpp levelComplete, the first completion, the completed picture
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
//   shell/Feedback.cpp          ShowMessage
// This file makes the features, binds the forwards to them, and holds the one-line forwards.
#include "shell/GameManager.h"

#include "board/PlayControls.h"
#include "board/PlayState.h"
#include "board/PowerUps.h"
#include "board/ShapeControls.h"
#include "common/ScreenFader.h"
#include "common/Vibration.h"

namespace tv {

GameManager::GameManager()
    : play_(std::make_unique<PlayState>()),
      controls_(std::make_unique<PlayControls>()),
      fader_(std::make_unique<ScreenFader>(*this)),
      powers_(std::make_unique<PowerUps>(*this, *controls_, *play_)),
      shapes_(std::make_unique<ShapeControls>(*this, *controls_, *play_)),
      imgName(play_->imgName),
      _canSave(play_->_canSave),
      _saveThumbnail(play_->_saveThumbnail),
      _levelCompleted(play_->_levelCompleted),
      changeShape(play_->changeShape),
      WrongFillToggle(play_->WrongFillToggle),
      touchLimitY(play_->touchLimitY),
      helpMover(powers_->helpMover),
      helpTarget(powers_->helpTarget),
      _PowerExplosionFill(powers_->_PowerExplosionFill),
      _PowerMagicFill(powers_->_PowerMagicFill),
      _PowerAutoFill(powers_->_PowerAutoFill),
      _PowerTimerFill(powers_->_PowerTimerFill),
      ColorsData(play_->ColorsData),
      BackButton(controls_->BackButton),
      ZoomBtns(controls_->ZoomBtns),
      SettingsButton(controls_->SettingsButton),
      LevelCompletePanel(play_->LevelCompletePanel),
      TutorialsSeparatePanel(powers_->TutorialsSeparatePanel),
      allActivePowers(powers_->allActivePowers),
      uncoloredPixels(powers_->uncoloredPixels),
      fillIndex(powers_->fillIndex),
      fillDelayTime(powers_->fillDelayTime),
      _powerTimer(powers_->_powerTimer),
      TutExp(powers_->TutExp),
      TutMagic(powers_->TutMagic),
      TutAuto(powers_->TutAuto),
      TutTimer(powers_->TutTimer),
      TutorialsDontShowAgainToggle(powers_->TutorialsDontShowAgainToggle),
      HintAnim(powers_->HintAnim),
      PixelPulseAnim(powers_->PixelPulseAnim),
      PowerUpOpen(powers_->PowerUpOpen),
      PowerUpClose(powers_->PowerUpClose),
      FillSoundsFX(play_->FillSoundsFX),
      ColorBlastFXSquare(shapes_->ColorBlastFXSquare),
      ColorBlastFXCircle(shapes_->ColorBlastFXCircle),
      ColorBlastFXTriangle(shapes_->ColorBlastFXTriangle),
      ColorBlastFXPolygon(shapes_->ColorBlastFXPolygon),
      Fader(fader_->Fader),
      ShapeSqaure(shapes_->ShapeSqaure),
      ShapeBorderSquare(shapes_->ShapeBorderSquare),
      ShapeCircle(shapes_->ShapeCircle),
      ShapeBorderCircle(shapes_->ShapeBorderCircle),
      ShapeTriangle(shapes_->ShapeTriangle),
      ShapeBorderTriangle(shapes_->ShapeBorderTriangle),
      ShapePolygon(shapes_->ShapePolygon),
      ShapeBorderPolygon(shapes_->ShapeBorderPolygon),
      ActiveSquareGP(shapes_->ActiveSquareGP),
      ActiveCircleGP(shapes_->ActiveCircleGP),
      ActiveTriangleGP(shapes_->ActiveTriangleGP),
      ActivePolygonGP(shapes_->ActivePolygonGP),
      LevelCompleteActiveSquare(shapes_->LevelCompleteActiveSquare),
      LevelCompleteActiveCircle(shapes_->LevelCompleteActiveCircle),
      LevelCompleteActiveTriangle(shapes_->LevelCompleteActiveTriangle),
      LevelCompleteActivePolygon(shapes_->LevelCompleteActivePolygon),
      DefaultSquarePixel(shapes_->DefaultSquarePixel),
      ActiveShapes(shapes_->ActiveShapes),
      ShapesCollapseAnim(shapes_->ShapesCollapseAnim),
      ShapesButton(controls_->ShapesButton),
      PowerButton(controls_->PowerButton),
      PowerUpsCollapseAnimator(controls_->PowerUpsCollapseAnimator) {}

// The engine copies components only when it clones an object, and the controller is a
// singleton that is never cloned; a copy would get features of its own, made afresh.
GameManager::GameManager(const GameManager&) : GameManager() {}

GameManager::~GameManager() = default;

void GameManager::Awake() {
    play_->Install();
    fader_->Install();
    powers_->Install();
    shapes_->Install();
    // The cell shapes the asset registry draws, unless the layout gave others.
    shapes_->UseDefaultSprites();
    // Signals up from the board: the flow finishes the level and captures the new shape.
    play_->onLevelComplete = [this] { levelComplete(); };
    shapes_->recaptureFinished = [this] { StartCoroutine(SaveThumbnailOnComplete()); };
}

void GameManager::OnDestroy() {
    play_->Uninstall();
    fader_->Uninstall();
    powers_->Uninstall();
    shapes_->Uninstall();
}

// --- forwards: power-ups
void GameManager::StopHelpMove() {
    powers_->StopHelpMove();
}
void GameManager::ConsumeAutoFill() {
    powers_->ConsumeAutoFill();
}
void GameManager::DisableTimerFill() {
    powers_->DisableTimerFill();
}
void GameManager::DisarmPowers() {
    powers_->DisarmPowers();
}
void GameManager::btnEnableExplosionFillPower() {
    powers_->btnEnableExplosionFillPower();
}
void GameManager::btnEnableMagicFillPower() {
    powers_->btnEnableMagicFillPower();
}
void GameManager::btnEnableAutoFillPower() {
    powers_->btnEnableAutoFillPower();
}
void GameManager::EnableTimerFill() {
    powers_->EnableTimerFill();
}
void GameManager::btnEnableHelp() {
    powers_->btnEnableHelp();
}
void GameManager::btnTogglePowerUps() {
    powers_->btnTogglePowerUps();
}
void GameManager::UseTutorial() {
    powers_->UseTutorial();
}
void GameManager::CancelUseTutorial() {
    powers_->CancelUseTutorial();
}
void GameManager::ShowTimerTutorial() {
    powers_->ShowTimerTutorial();
}
void GameManager::CollapsePowerDrawer() {
    powers_->CollapsePowerDrawer();
}
void GameManager::showShapesButton() {
    powers_->showShapesButton();
}
void GameManager::ExplosionPowerUsed() {
    powers_->ExplosionPowerUsed();
}
void GameManager::MagicPowerUsed() {
    powers_->MagicPowerUsed();
}

// --- forwards: cell shapes
int GameManager::ShapeIndex(std::string_view name) {
    return ShapeControls::ShapeIndex(name);
}
const Sprite* GameManager::ShapeSprite(int shape) const {
    return shapes_->ShapeSprite(shape);
}
const Sprite* GameManager::ShapeBorderSprite(int shape) const {
    return shapes_->ShapeBorderSprite(shape);
}
GameObject* GameManager::ColorBlastTemplate(int shape) const {
    return shapes_->ColorBlastTemplate(shape);
}
void GameManager::ShowShapeMarkers(int shape) {
    shapes_->ShowShapeMarkers(shape);
}
void GameManager::changeShapeInGameplay() {
    shapes_->changeShapeInGameplay();
}
void GameManager::changePixelShape() {
    shapes_->changePixelShape();
}
void GameManager::ResetShape() {
    shapes_->ResetShape();
}
void GameManager::btnToggleShapes() {
    shapes_->btnToggleShapes();
}
void GameManager::showPowerButton() {
    shapes_->showPowerButton();
}
void GameManager::CollapseShapesDrawer() {
    shapes_->CollapseShapesDrawer();
}

// --- forwards: the fader and haptics
void GameManager::ShowFade() {
    fader_->ShowFade();
}
void GameManager::HideFade() {
    fader_->HideFade();
}
Task GameManager::fadeOnOff(float alpha) {
    return fader_->fadeOnOff(alpha);
}
void GameManager::VibrationSmall() {
    Vibration::Small();
}
void GameManager::VibrationMedium() {
    Vibration::Medium();
}
void GameManager::VibrationBig() {
    Vibration::Big();
}

}  // namespace tv
