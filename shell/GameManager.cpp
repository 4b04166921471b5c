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
//   shell/UpdatePrompt.cpp      checkForUpdate, cancelUpdate, OpenUrl
//   shell/Feedback.cpp          Feedback, MyEscapeURL, ShowMessage, btnExit,
//                               saveUsername
//   shell/SideMenuControls.cpp  the side menu and the daily-rewards panel's opening
//   shell/ReviewPrompt.cpp      AskForReview and the review sequence
// This file makes the features, binds the forwards to them, and holds the one-line forwards.
#include "shell/GameManager.h"

#include "board/PlayControls.h"
#include "board/PlayState.h"
#include "board/PowerUps.h"
#include "board/ShapeControls.h"
#include "calendar/CalendarFront.h"
#include "common/ScreenFader.h"
#include "common/Vibration.h"
#include "creation/EditorFront.h"
#include "creation/PhotoMode.h"
#include "creation/PictureSharing.h"
#include "library/CategoryPages.h"
#include "library/LevelFlow.h"
#include "library/MenuTabs.h"
#include "shell/ReviewPrompt.h"
#include "shell/SideMenuControls.h"
#include "shell/UpdatePrompt.h"

namespace tv {

// Builds one object per feature and binds the public reference fields to state inside them, so the
// forwards below and the fields reach the same data. Members are initialised in the header's
// order, whatever the order written here: flow_ takes references to seven features and must be
// declared after them. Writing imgName on the controller writes play_->imgName, as there is no
// second copy. A reference cannot be bound again, so no feature pointer may be reset or replaced
// while the controller lives, or its fields would dangle. A new reference field needs an entry
// here as well, or the class won't compile.
GameManager::GameManager()
    : play_(std::make_unique<PlayState>()),
      controls_(std::make_unique<PlayControls>()),
      fader_(std::make_unique<ScreenFader>(*this)),
      powers_(std::make_unique<PowerUps>(*this, *controls_, *play_)),
      shapes_(std::make_unique<ShapeControls>(*this, *controls_, *play_)),
      tabs_(std::make_unique<MenuTabs>(*this, *play_)),
      categories_(std::make_unique<CategoryPages>(*tabs_)),
      flow_(std::make_unique<LevelFlow>(
          *this,
          LevelFlow::Parts{*play_, *controls_, *powers_, *shapes_, *fader_, *tabs_, *categories_})),
      editor_(
          std::make_unique<EditorFront>(EditorFront::Parts{*play_, *controls_, *tabs_, *flow_})),
      calendar_(std::make_unique<CalendarFront>()),
      update_(std::make_unique<UpdatePrompt>()),
      sideMenu_(std::make_unique<SideMenuControls>(*this)),
      review_(std::make_unique<ReviewPrompt>(*this)),
      sharing_(std::make_unique<PictureSharing>(*play_)),
      photo_(std::make_unique<PhotoMode>(PhotoMode::Parts{*tabs_, *flow_})),
      imgName(play_->imgName),
      _canSave(play_->_canSave),
      _canSaveCustom(flow_->_canSaveCustom),
      _saveThumbnail(play_->_saveThumbnail),
      _levelCompleted(play_->_levelCompleted),
      changeShape(play_->changeShape),
      tmpCatName(categories_->tmpCatName),
      WrongFillToggle(play_->WrongFillToggle),
      touchLimitY(play_->touchLimitY),
      helpMover(powers_->helpMover),
      helpTarget(powers_->helpTarget),
      _PowerExplosionFill(powers_->_PowerExplosionFill),
      _PowerMagicFill(powers_->_PowerMagicFill),
      _PowerAutoFill(powers_->_PowerAutoFill),
      _PowerTimerFill(powers_->_PowerTimerFill),
      MainMenu(tabs_->MainMenu),
      CustomSaveButtonGP(flow_->CustomSaveButtonGP),
      ColorsData(play_->ColorsData),
      BackButton(controls_->BackButton),
      ZoomBtns(controls_->ZoomBtns),
      SettingsButton(controls_->SettingsButton),
      LevelCompletePanel(play_->LevelCompletePanel),
      LevelCompleteParticles(flow_->LevelCompleteParticles),
      SavingText(flow_->SavingText),
      DrawingColorPicker(flow_->DrawingColorPicker),
      TutorialsSeparatePanel(powers_->TutorialsSeparatePanel),
      LevelButtonContainer(tabs_->LevelButtonContainer),
      NewLevelsContainer(tabs_->NewLevelsContainer),
      MyWorkContainer_InProgress(tabs_->MyWorkContainer_InProgress),
      MyWorkContainer_Completed(tabs_->MyWorkContainer_Completed),
      CategoryPanel(categories_->CategoryPanel),
      CategoryPanelContent(categories_->CategoryPanelContent),
      CategoryPanelTitleText(categories_->CategoryPanelTitleText),
      CategoryButtonPrefab(categories_->CategoryButtonPrefab),
      CategoriesContainer(categories_->CategoriesContainer),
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
      AllLevelsPanel(tabs_->AllLevelsPanel),
      MyWorkPanel(tabs_->MyWorkPanel),
      MyWorkPanel_InProgress(tabs_->MyWorkPanel_InProgress),
      MyWorkPanel_Completed(tabs_->MyWorkPanel_Completed),
      AllLevelsActive(tabs_->AllLevelsActive),
      MyWorkActive(tabs_->MyWorkActive),
      DrawActive(tabs_->DrawActive),
      ImgActive_InProgress(tabs_->ImgActive_InProgress),
      ImgActive_completed(tabs_->ImgActive_completed),
      AllLevelsText(tabs_->AllLevelsText),
      MyWorkText(tabs_->MyWorkText),
      DrawText(tabs_->DrawText),
      ActiveTextColorMain(tabs_->ActiveTextColorMain),
      ActiveTextColorWork(tabs_->ActiveTextColorWork),
      ActiveTextColorDraw(tabs_->ActiveTextColorDraw),
      InactiveTextColor(tabs_->InactiveTextColor),
      EmptyMessage(tabs_->EmptyMessage),
      SelectGridPanel(tabs_->SelectGridPanel),
      MainMenuPages(tabs_->MainMenuPages),
      MainSideScroll(tabs_->MainSideScroll),
      PermissionPanel(tabs_->PermissionPanel),
      DailyEventPlayButton(tabs_->DailyEventPlayButton),
      DailyEventPreviewMain(calendar_->DailyEventPreviewMain),
      DailyEventPreviewImage(calendar_->DailyEventPreviewImage),
      DailyEventDownloadingIcon(calendar_->DailyEventDownloadingIcon),
      DailyEventInfoText(calendar_->DailyEventInfoText),
      SideMenu(sideMenu_->SideMenu),
      SideMenuOpenAnim(sideMenu_->SideMenuOpenAnim),
      SideMenuCloseAnim(sideMenu_->SideMenuCloseAnim),
      OptionsButton(sideMenu_->OptionsButton),
      DailyRewardsPanel(sideMenu_->DailyRewardsPanel),
      _reviewManager(review_->_reviewManager),
      _playReviewInfo(review_->_playReviewInfo),
      FillSoundsFX(play_->FillSoundsFX),
      ColorBlastFXSquare(shapes_->ColorBlastFXSquare),
      ColorBlastFXCircle(shapes_->ColorBlastFXCircle),
      ColorBlastFXTriangle(shapes_->ColorBlastFXTriangle),
      ColorBlastFXPolygon(shapes_->ColorBlastFXPolygon),
      Fader(fader_->Fader),
      NewAvailIco(tabs_->NewAvailIco),
      ServerLevelPrefab(tabs_->ServerLevelPrefab),
      canUpdate(update_->canUpdate),
      UpdateButton(update_->UpdateButton),
      UpdateGamePanel(update_->UpdateGamePanel),
      newVersionText(update_->newVersionText),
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
      PowerUpsCollapseAnimator(controls_->PowerUpsCollapseAnimator),
      DrawingPanel(editor_->DrawingPanel),
      SaveCustomImagePopUp(editor_->SaveCustomImagePopUp),
      CustomPreviewPanel(editor_->CustomPreviewPanel),
      CustomPreviewImg(editor_->CustomPreviewImg),
      CustomButtonPrefab(tabs_->CustomButtonPrefab),
      icon(sharing_->icon),
      CreateButton(photo_->CreateButton),
      CreatePanel(photo_->CreatePanel),
      CameraRenderObj(photo_->CameraRenderObj),
      CamPixelSlider(photo_->CamPixelSlider),
      PIE(photo_->PIE),
      refreshDailyEvent(flow_->signals.refreshDailyEvent),
      refreshStories(flow_->signals.refreshStories),
      askForReview(flow_->signals.askForReview),
      resetCalendar(tabs_->resetCalendar) {}

// The engine copies components only when it clones an object, and the controller is a
// singleton that is never cloned; a copy would get features of its own, made afresh.
GameManager::GameManager(const GameManager&) : GameManager() {}

// Defaulted here rather than in the header because the header only forward-declares the features,
// and unique_ptr needs the complete type to delete one. Members go in reverse order of
// declaration, so photo_ is freed first and play_ last, and a feature is gone before the ones it
// was given references to.
GameManager::~GameManager() = default;

// Installs the features in the order they are declared, then joins them up. controls_, update_,
// sideMenu_ and review_ have no install step here. The signals are assigned last, and each
// assignment replaces whatever handler that signal held before. The lambdas capture the controller
// itself, so they are valid only as long as it is.
void GameManager::Awake() {
    play_->Install();
    fader_->Install();
    powers_->Install();
    shapes_->Install();
    tabs_->Install();
    categories_->Install();
    // Installing flow_ does not connect its signals. They are assigned at the end of this method,
    // so a signal raised during any of these Install calls would not yet reach the handlers set
    // below.
    flow_->Install();
    editor_->Install();
    calendar_->Install();
    sharing_->Install();
    photo_->Install();
    // The cell shapes the asset registry draws, unless the layout gave others.
    shapes_->UseDefaultSprites();
    // Signals up from the board: the flow finishes the level and captures the new shape.
    play_->onLevelComplete = [this] { flow_->levelComplete(); };
    // shapes_ is made before flow_ and holds no reference to it, so it asks for the capture
    // through this function. SaveThumbnailOnComplete returns a Task, which is handed to
    // StartCoroutine so that it runs as a coroutine of the controller.
    shapes_->recaptureFinished = [this] { StartCoroutine(flow_->SaveThumbnailOnComplete()); };
    // Signals up from the level flow to the features above the library.
    flow_->signals.leaveEditor = [this] { LeaveEditor(); };
    // btnHelp belongs to the controller and not to a feature, so the flow can reach it only by a
    // signal. It is the same handler the help button uses, which opens the pages or closes them,
    // so this signal counts on the pages being closed.
    flow_->signals.firstOpening = [this] { btnHelp(); };
    // Mind the case of the first letter: AskForReview is the method, while askForReview is the
    // public field bound to this very signal. Calling the field inside the lambda would make the
    // signal call itself without end.
    flow_->signals.askForReview = [this] { AskForReview(); };
}

// Uninstall does not free a feature. The objects stay allocated until the controller's destructor
// runs, so the reference fields are still bound to live objects after this call.
void GameManager::OnDestroy() {
    play_->Uninstall();
    fader_->Uninstall();
    powers_->Uninstall();
    shapes_->Uninstall();
    tabs_->Uninstall();
    categories_->Uninstall();
    flow_->Uninstall();
    editor_->Uninstall();
    calendar_->Uninstall();
    sharing_->Uninstall();
}

// --- forwards: the update prompt
void GameManager::checkForUpdate() {
    // update_ has no accessor in the header, unlike the other features, so outside code works with
    // the update prompt through these forwards and the bound fields such as canUpdate and
    // UpdateButton.
    update_->checkForUpdate();
}
void GameManager::cancelUpdate() {
    update_->cancelUpdate();
}
void GameManager::OpenUrl(const std::string& url) {
    update_->OpenUrl(url);
    photo_->Uninstall();
}

// --- forwards: the photo mode
void GameManager::btnCreate() {
    photo_->btnCreate();
}

// --- forwards: power-ups
void GameManager::StopHelpMove() {
    // helpMover and helpTarget on the controller are references into powers_, so what this call
    // changes in them shows at once to code that reads them through the controller.
    powers_->StopHelpMove();
}
void GameManager::ConsumeAutoFill() {
    powers_->ConsumeAutoFill();
}
void GameManager::DisableTimerFill() {
    powers_->DisableTimerFill();
}
// The four _Power...Fill flags live in powers_ and are bound to the controller's fields of the
// same names. Outside code can therefore also write them directly, without passing through this
// method or the btnEnable handlers.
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
// The timer's state, _PowerTimerFill and _powerTimer, is held in powers_, but the label
// _powerTimerFillText is the controller's own field. A change to how the timer is shown may
// therefore need both places.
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
// The drawer's animator, PowerUpsCollapseAnimator, belongs to controls_, which powers_ and shapes_
// both receive. The shapes drawer differs: its ShapesCollapseAnim is held in shapes_ itself.
void GameManager::CollapsePowerDrawer() {
    powers_->CollapsePowerDrawer();
}
// This goes to powers_ although it is named for the shapes button; its counterpart showPowerButton
// goes to shapes_. Both buttons are objects of controls_, so either feature can reach the other's
// button without knowing the other feature.
void GameManager::showShapesButton() {
    powers_->showShapesButton();
}
void GameManager::ExplosionPowerUsed() {
    powers_->ExplosionPowerUsed();
}
void GameManager::MagicPowerUsed() {
    powers_->MagicPowerUsed();
}

// --- forwards: sharing and the gallery
void GameManager::btnShare() {
    // sharing_ is built with play_ alone, so it learns about the picture from the level state and
    // has no access to the menu or the level flow.
    sharing_->btnShare();
}
void GameManager::btnShareApp() {
    sharing_->btnShareApp();
}
void GameManager::btnSaveToGallery() {
    sharing_->btnSaveToGallery();
}

// --- forwards: cell shapes
int GameManager::ShapeIndex(std::string_view name) {
    // Static, so it calls the class and not shapes_. It can turn a name into an index before any
    // controller exists.
    return ShapeControls::ShapeIndex(name);
}
// The index is passed on without a range check, as in the other forwards that take a shape.
// Whatever shapes_ returns, including a null pointer, reaches the caller unchanged.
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
// The counterpart of showShapesButton, handled by shapes_ for the reason given there.
void GameManager::showPowerButton() {
    shapes_->showPowerButton();
}
void GameManager::CollapseShapesDrawer() {
    shapes_->CollapseShapesDrawer();
}

// --- forwards: the level flow
void GameManager::selectTexture(const Bitmap& tex) {
    flow_->selectTexture(tex);
}
void GameManager::btnRestartLevel() {
    flow_->btnRestartLevel();
}
// Not another name for btnRestartLevel: each calls its own method of the flow, so a layout button
// must be bound to the one it means.
void GameManager::btnRestart() {
    flow_->btnRestart();
}
void GameManager::SaveThumbnailForMenu() {
    flow_->SaveThumbnailForMenu();
}
void GameManager::callBackButton() {
    flow_->callBackButton();
}
// The flags around saving have two owners: _canSave and _saveThumbnail are in play_, while
// _canSaveCustom is in flow_. Look in both when changing when a capture may run.
void GameManager::saveThumbnailNow(bool backtomenu) {
    flow_->saveThumbnailNow(backtomenu);
}
// Hands back the flow's Task and is not a coroutine itself. Awake shows the intended use: the Task
// is given to StartCoroutine.
Task GameManager::SaveThumbnailOnComplete() {
    return flow_->SaveThumbnailOnComplete();
}
void GameManager::ReturnToMenuWithoutCapture() {
    flow_->ReturnToMenuWithoutCapture();
}
void GameManager::DestroyParentlessEventButtons() {
    flow_->DestroyParentlessEventButtons();
}
void GameManager::fillPixelsGrayScale() {
    flow_->fillPixelsGrayScale();
}
// The board does not come this way when a level is finished: its onLevelComplete signal calls
// flow_->levelComplete directly. Code added to this forward would be skipped on that path, so it
// belongs in the flow.
void GameManager::levelComplete() {
    flow_->levelComplete();
}

// --- forwards: the menu and its categories
void GameManager::btnAllLevels() {
    // The bottom bar's handler. btnMainMenuAllLevels, further down, is a separate method for the
    // page tab inside the menu, despite the similar name.
    tabs_->btnAllLevels();
}
void GameManager::btnMyWork() {
    tabs_->btnMyWork();
}
void GameManager::btnMyWork_Completed() {
    tabs_->btnMyWork_Completed();
}
void GameManager::btnSelectGrid() {
    tabs_->btnSelectGrid();
}
void GameManager::btnMainMenuAllLevels() {
    tabs_->btnMainMenuAllLevels();
}
void GameManager::btnMainMenuNewLevels() {
    tabs_->btnMainMenuNewLevels();
}
void GameManager::btnMainMenuCategories() {
    tabs_->btnMainMenuCategories();
}
void GameManager::btnMainMenuDailyEvents() {
    tabs_->btnMainMenuDailyEvents();
}
void GameManager::btnMainMenuStories() {
    tabs_->btnMainMenuStories();
}
// The resetCalendar signal is stored in tabs_ and is not connected in Awake. Whoever handles it
// assigns the controller's resetCalendar field, which is bound to that same function object.
void GameManager::resetMainMenuTabs() {
    tabs_->resetMainMenuTabs();
}
void GameManager::MainMenuPageChanged(int page) {
    tabs_->MainMenuPageChanged(page);
}
// categories_ is built with a reference to tabs_, so it can call the tabs directly, whereas tabs_
// is made first and is given no reference back.
void GameManager::ShowCategoryPage() {
    categories_->ShowCategoryPage();
}
void GameManager::ShowCategoryLevels(const std::string& CategoryName) {
    categories_->ShowCategoryLevels(CategoryName);
}
void GameManager::CloseCategoryPanel() {
    categories_->CloseCategoryPanel();
}
void GameManager::UpdateCounterText() {
    categories_->UpdateCounterText();
}
// delta is a signed int and is passed on as given, so a negative value gets through here too.
void GameManager::CountCategoryCompletion(const std::string& category, int delta) {
    categories_->CountCategoryCompletion(category, delta);
}

// --- forwards: the editor, custom art and the calendar
void GameManager::btnDraw16() {
    editor_->btnDraw16();
}
void GameManager::btnDraw32() {
    editor_->btnDraw32();
}
void GameManager::btnDraw64() {
    editor_->btnDraw64();
}
// Also reached from the level flow through its leaveEditor signal. The editor is given a reference
// to the flow and is made after it, so the flow cannot hold one to the editor and signals up
// instead.
void GameManager::LeaveEditor() {
    editor_->LeaveEditor();
}
void GameManager::ShowLastSavedImage() {
    editor_->ShowLastSavedImage();
}
// The editor's saving also touches state outside editor_: _canSaveCustom and CustomSaveButtonGP
// are in flow_, and CustomButtonPrefab is in tabs_. The editor is given both features when it is
// made.
void GameManager::btnSaveCustomImage() {
    editor_->btnSaveCustomImage();
}
void GameManager::btnCancelCustomImage() {
    editor_->btnCancelCustomImage();
}
// The sprite pointer is passed straight on. The controller neither checks it for null nor keeps
// it.
void GameManager::btnShowCustomPreviewPanel(const Sprite* sprite) {
    editor_->btnShowCustomPreviewPanel(sprite);
}
void GameManager::btnClosePreviewPanel() {
    editor_->btnClosePreviewPanel();
}
void GameManager::DeleteCustomArt() {
    editor_->DeleteCustomArt();
}
// Handled by calendar_, though the button object itself, DailyEventPlayButton, is a field of
// tabs_.
void GameManager::btnPlayDailyEvent() {
    calendar_->btnPlayDailyEvent();
}

// --- forwards: the fader, haptics and toasts
void GameManager::ShowFade() {
    fader_->ShowFade();
}
void GameManager::HideFade() {
    fader_->HideFade();
}
// As with SaveThumbnailOnComplete, the fader's Task is handed to the caller to run. alpha is
// passed on without being clamped.
Task GameManager::fadeOnOff(float alpha) {
    return fader_->fadeOnOff(alpha);
}
// The three vibration forwards use no feature object: Vibration is called by its scope, so nothing
// here needs installing first.
void GameManager::VibrationSmall() {
    Vibration::Small();
}
void GameManager::VibrationMedium() {
    Vibration::Medium();
}
void GameManager::VibrationBig() {
    Vibration::Big();
}

// --- forwards: the side menu and the review request
void GameManager::btnSideMenu() {
    sideMenu_->btnSideMenu();
}
void GameManager::closeSideMenu() {
    sideMenu_->closeSideMenu();
}
void GameManager::btnDailyRewards() {
    sideMenu_->btnDailyRewards();
}
// The level flow's askForReview signal ends here as well, so automatic requests and direct calls
// share the one count kept for completed pictures. Each extra call may bring the request forward.
void GameManager::AskForReview() {
    review_->AskForReview();
}
// Returns the review sequence itself, without going through AskForReview first.
Task GameManager::requestReview() {
    return review_->requestReview();
}

}  // namespace tv
