#pragma once
// The application controller: the front that the layout and the automation talk to. It owns
// one object per feature and keeps the names the product gives (the btn* handlers, the fields
// the layout fills) as one-line forwards to them; a field here is a reference into its
// feature. What is the controller's own is the shell's: start-up, the frame step, the settings
// switches, music, the how-to-play pages, the permission's answers.
//   board/PlayState.h       the level on the board, as board code reads it
//   board/PlayControls.h    the controls around a played board
//   board/PowerUps.h        the power-ups, their help panel, the hint, the power drawer
//   board/ShapeControls.h   the four cell shapes, their markers, the shapes drawer
//   common/ScreenFader.h    the fader
//   library/MenuTabs.h      the menu: bottom bar, My Work, the page tabs
//   library/CategoryPages.h the category tiles and pages
//   library/LevelFlow.h     opening, restarting, completing and leaving a level
//   creation/EditorFront.h  the pixel editor and custom art
//   calendar/CalendarFront.h the daily event preview
//   shell/UpdatePrompt.h    the update prompt and the menu's update control
//   shell/SideMenuControls.h the side menu and the daily-rewards panel it opens
//   shell/ReviewPrompt.h     the review request at the third completed picture of a run
//   creation/PictureSharing.h sharing a picture or the app, saving a picture to the gallery
//   creation/PhotoMode.h    the photo mode: the camera view, its capture and the photo board
// Features call down to the features they are given and signal up through their own
// signals, which this controller connects; none of them includes this header.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/Settings.h"
#include "common/StoragePermission.h"
#include "engine/core/Ref.h"
#include "engine/core/SingletonBehaviour.h"
#include "engine/ui/TweenSpec.h"
#include "platform/Bitmap.h"
#include "platform/services/Permissions.h"
#include "shell/MultiTouchScrollLock.h"

namespace tv {

class CalendarFront;
class PictureSharing;
class PhotoMode;
class PixelateImageEffect;
class Slider;
class CategoryPages;
class EditorFront;
class LevelFlow;
class MenuTabs;
class PlayControls;
class PlayState;
class PowerUps;
class ScreenFader;
class ShapeControls;
class UpdatePrompt;
class SideMenuControls;
class ReviewPrompt;
class ReviewFlow;
class Image;
class InputField;
class Pixel;
class Toggle;
class PagedScrollView;
class ScrollRect;
class Text;
struct Sprite;

class GameManager : public SingletonBehaviour<GameManager> {
    // The features come first, since the forwards below are bound to them at construction.
    std::unique_ptr<PlayState> play_;
    std::unique_ptr<PlayControls> controls_;
    std::unique_ptr<ScreenFader> fader_;
    std::unique_ptr<PowerUps> powers_;
    std::unique_ptr<ShapeControls> shapes_;
    std::unique_ptr<MenuTabs> tabs_;
    std::unique_ptr<CategoryPages> categories_;
    std::unique_ptr<LevelFlow> flow_;
    std::unique_ptr<EditorFront> editor_;
    std::unique_ptr<CalendarFront> calendar_;
    std::unique_ptr<UpdatePrompt> update_;
    std::unique_ptr<SideMenuControls> sideMenu_;
    std::unique_ptr<ReviewPrompt> review_;
    std::unique_ptr<PictureSharing> sharing_;
    std::unique_ptr<PhotoMode> photo_;

public:
    GameManager();
    GameManager(const GameManager& other);
    ~GameManager() override;

    // --- the features, each with its state and logic (the fields and handlers below forward to
    // them under the names the layout and the automation know)
    PlayState& Play() { return *play_; }
    PlayControls& Controls() { return *controls_; }
    PowerUps& Powers() { return *powers_; }
    ShapeControls& Shapes() { return *shapes_; }
    ScreenFader& Fade() { return *fader_; }
    MenuTabs& Tabs() { return *tabs_; }
    CategoryPages& Categories() { return *categories_; }
    LevelFlow& Flow() { return *flow_; }
    EditorFront& Editor() { return *editor_; }
    CalendarFront& Calendar() { return *calendar_; }
    SideMenuControls& Side() { return *sideMenu_; }
    ReviewPrompt& Review() { return *review_; }
    PictureSharing& Sharing() { return *sharing_; }
    PhotoMode& Photo() { return *photo_; }

    // --- level state (board/PlayState.h)
    std::string& imgName;  // level on the board; empty on the menu
    bool& _canSave;
    bool& _canSaveCustom;  // library/LevelFlow.h
    bool& _saveThumbnail;
    bool& _levelCompleted;
    bool& changeShape;
    std::string& tmpCatName;  // library/CategoryPages.h
    bool& WrongFillToggle;
    float& touchLimitY;
    // --- power-ups (board/PowerUps.h)
    bool& helpMover;
    Vec3& helpTarget;
    bool &_PowerExplosionFill, &_PowerMagicFill, &_PowerAutoFill, &_PowerTimerFill;

    // --- layout objects
    ObjRef& MainMenu;  // library/MenuTabs.h
    ObjRef& CustomSaveButtonGP;
    ObjRef &ColorsData, &BackButton, &ZoomBtns, &SettingsButton;
    ObjRef& LevelCompletePanel;
    ObjRef &LevelCompleteParticles, &SavingText, &DrawingColorPicker;  // library/LevelFlow.h
    ObjRef SettingsPanel, HelpPanel;
    ObjRef& TutorialsSeparatePanel;
    ObjRef &LevelButtonContainer, &NewLevelsContainer, &MyWorkContainer_InProgress,
        &MyWorkContainer_Completed;
    // --- the categories (library/CategoryPages.h)
    ObjRef &CategoryPanel, &CategoryPanelContent;
    Ref<Text>& CategoryPanelTitleText;
    ObjRef &CategoryButtonPrefab, &CategoriesContainer;
    // --- power-ups (board/PowerUps.h)
    std::vector<ObjRef>& allActivePowers;
    std::vector<Ref<Pixel>>& uncoloredPixels;
    int& fillIndex;
    float& fillDelayTime;
    float& _powerTimer;
    ObjRef &TutExp, &TutMagic, &TutAuto, &TutTimer;
    Ref<Toggle>& TutorialsDontShowAgainToggle;
    ObjRef& HintAnim;
    TweenSpec& PixelPulseAnim;
    TweenSpec &PowerUpOpen, &PowerUpClose;

    // --- the menu (library/MenuTabs.h)
    ObjRef &AllLevelsPanel, &MyWorkPanel, &MyWorkPanel_InProgress, &MyWorkPanel_Completed;
    ObjRef &AllLevelsActive, &MyWorkActive, &DrawActive, &ImgActive_InProgress,
        &ImgActive_completed;
    Ref<Text>&AllLevelsText, &MyWorkText, &DrawText;
    Color &ActiveTextColorMain, &ActiveTextColorWork, &ActiveTextColorDraw, &InactiveTextColor;
    ObjRef &EmptyMessage, &SelectGridPanel;
    ObjRef& MainMenuPages;
    Ref<ScrollRect>& MainSideScroll;
    ObjRef &PermissionPanel, &DailyEventPlayButton;
    // --- the daily event preview (calendar/CalendarFront.h)
    ObjRef &DailyEventPreviewMain, &DailyEventPreviewImage, &DailyEventDownloadingIcon;
    Ref<Text>& DailyEventInfoText;
    // One child per background track, each with an "Active" marker.
    ObjRef MusicButtonsContainer;
    // --- the settings (shell/CheckSettings.cpp, shell/SettingsButtons.cpp): the first object
    // of each pair shows while its setting is on, the second while it is off.
    ObjRef MusicOn, MusicOff, SfxOn, SfxOff, VibOn, VibOff, EffectsOn, EffectsOff;
    ObjRef MusicMainOn, MusicMainOff, SoundMainOn, SoundMainOff;  // the menu's quick toggles
    // The side menu, its two animations and the control that opens it; the settings control
    // closes it (shell/SideMenuControls.h).
    ObjRef& SideMenu;
    TweenSpec &SideMenuOpenAnim, &SideMenuCloseAnim;
    ObjRef& OptionsButton;
    ObjRef& DailyRewardsPanel;  // the daily-rewards panel's canvas
    // The review flow's handles while it runs (shell/ReviewPrompt.h).
    ReviewFlow*& _reviewManager;
    bool& _playReviewInfo;
    std::vector<std::string>& FillSoundsFX;  // clip names
    std::vector<std::string> BGMusics;       // background tracks, indexed by "MusicNumber"
    ObjRef &ColorBlastFXSquare, &ColorBlastFXCircle, &ColorBlastFXTriangle, &ColorBlastFXPolygon;
    ObjRef& Fader;

    // --- start-up and the frame step (shell/StartUp.cpp, shell/FrameStep.cpp)
    ObjRef& NewAvailIco;                // library/MenuTabs.h
    ObjRef& ServerLevelPrefab;          // library/MenuTabs.h
    Ref<InputField> _username;          // the player's name field, filled from "Username"
    Ref<Text> versionText;              // the version, as the settings panel shows it
    Ref<Text> _powerTimerFillText;      // the timer fill button's label
    Ref<PagedScrollView> HelpScroller;  // the how-to-play pages
    // The storage permission request's three answers, made by start-up.
    Permissions::Callbacks callbacks;
    // The remote configuration's object fills these (layout/screens/CloudServices.cpp); without
    // it start-up skips copying remote values and the version label shows the version alone.
    std::function<bool()> remoteConfigLoaded;        // its values have arrived
    std::function<void()> showRemoteData;            // copies them into the store
    std::function<std::string()> remoteVersionCode;  // the build code, appended to the version
    // --- the update prompt (shell/UpdatePrompt.h)
    bool& canUpdate;
    ObjRef &UpdateButton, &UpdateGamePanel;
    Ref<Text>& newVersionText;
    void checkForUpdate();
    void cancelUpdate();
    // Clicks, opens the address and closes the update prompt (the prompt's and the menu's
    // update controls pass the store page).
    void OpenUrl(const std::string& url);
    // --- the storage permission panel's controls (shell/PermissionAnswers.cpp)
    void PermissionYes();
    void HidePermissionPanel();
    // The remote level catalogue fills this: fetch it, or read the local copy as a sequence of
    // this object. Start-up runs it when the storage permission is granted, and so does the
    // granted answer.
    std::function<void()> loadLevelCatalogue;

    // --- cell shapes (board/ShapeControls.h)
    const Sprite *&ShapeSqaure, *&ShapeBorderSquare, *&ShapeCircle, *&ShapeBorderCircle;
    const Sprite *&ShapeTriangle, *&ShapeBorderTriangle, *&ShapePolygon, *&ShapeBorderPolygon;
    ObjRef &ActiveSquareGP, &ActiveCircleGP, &ActiveTriangleGP, &ActivePolygonGP;
    ObjRef &LevelCompleteActiveSquare, &LevelCompleteActiveCircle, &LevelCompleteActiveTriangle,
        &LevelCompleteActivePolygon;
    const Sprite*& DefaultSquarePixel;
    std::vector<ObjRef>& ActiveShapes;
    ObjRef& ShapesCollapseAnim;
    ObjRef &ShapesButton, &PowerButton, &PowerUpsCollapseAnimator;  // board/PlayControls.h

    // The thumbnail capture's entry point (library/LevelFlow.h).
    void saveThumbnailNow(bool backtomenu);

    // --- the pixel editor and custom art (creation/EditorFront.h)
    ObjRef &DrawingPanel, &SaveCustomImagePopUp, &CustomPreviewPanel;
    Ref<Image>& CustomPreviewImg;
    ObjRef& CustomButtonPrefab;  // library/MenuTabs.h
    void btnDraw16();
    void btnDraw32();
    void btnDraw64();
    void LeaveEditor();
    void ShowLastSavedImage();
    void btnSaveCustomImage();
    void btnCancelCustomImage();
    void btnShowCustomPreviewPanel(const Sprite* sprite);
    void btnClosePreviewPanel();
    void DeleteCustomArt();

    // --- sharing and the gallery (creation/PictureSharing.h)
    Bitmap& icon;  // the app's icon, which sharing the app attaches
    void btnShare();
    void btnShareApp();
    void btnSaveToGallery();
    // --- the photo mode (creation/PhotoMode.h)
    ObjRef &CreateButton, &CreatePanel, &CameraRenderObj;
    Ref<Slider>& CamPixelSlider;
    Ref<PixelateImageEffect>& PIE;
    void btnCreate();

    // --- operations
    void StopHelpMove();
    void ConsumeAutoFill();
    // --- the level flow (library/LevelFlow.h)
    void selectTexture(const Bitmap& tex);
    void btnRestartLevel();
    void btnRestart();
    void SaveThumbnailForMenu();
    void callBackButton();
    // Opens the how-to-play pages on the first page, or closes them (shell/HowToPlay.cpp).
    void btnHelp();
    // Shows the stored settings and mutes the music accordingly (shell/CheckSettings.cpp).
    void CheckSettings();
    // The settings panel and its switches (shell/SettingsButtons.cpp): each switch clicks, then
    // flips its setting, then shows every switch again.
    void btnSettings();
    void btnMusic();
    void btnSFX();
    void btnVibration();
    void btnEffects();
    // Plays background track `ID` from its start and marks its button (shell/SelectMusic.cpp).
    void SelectMusic(int ID);
    // Signals of the level flow, connected by the features above it (library/LevelFlow.h).
    std::function<void(const std::string&)>& refreshDailyEvent;  // the daily event preview
    std::function<void()>& refreshStories;                       // every story entry
    std::function<void()>& askForReview;                         // the in-app review request
    std::function<void()>& resetCalendar;                        // library/MenuTabs.h

    // --- the menu's tabs (library/MenuTabs.h)
    static constexpr const char* kStoragePermission = kStoragePermissionName;
    void btnAllLevels();
    void btnMyWork();
    void btnMyWork_Completed();
    void btnSelectGrid();
    void btnMainMenuAllLevels();
    void btnMainMenuNewLevels();
    void btnMainMenuCategories();
    void btnMainMenuDailyEvents();
    void btnPlayDailyEvent();  // calendar/CalendarFront.h
    void btnMainMenuStories();
    void resetMainMenuTabs();
    // The paged view settled on another page after a swipe: that page's tab takes over.
    void MainMenuPageChanged(int page);

    void levelComplete();
    void fillPixelsGrayScale();
    void DisableTimerFill();
    void DisarmPowers();
    // --- power-ups: the buttons and the help panel's three buttons
    void btnEnableExplosionFillPower();
    void btnEnableMagicFillPower();
    void btnEnableAutoFillPower();
    void EnableTimerFill();
    void btnEnableHelp();
    void btnTogglePowerUps();
    void UseTutorial();
    void CancelUseTutorial();
    void ShowTimerTutorial();
    void CollapsePowerDrawer();
    void showShapesButton();
    void ExplosionPowerUsed();
    void MagicPowerUsed();
    void VibrationSmall();
    void VibrationMedium();
    void VibrationBig();
    void ShowFade();
    void HideFade();
    Task fadeOnOff(float alpha);
    Task SaveThumbnailOnComplete();
    void ShowMessage(const std::string& text);
    // --- the side menu and its entries (shell/SideMenuControls.h, shell/Feedback.cpp)
    void btnSideMenu();
    void closeSideMenu();
    void btnDailyRewards();
    void btnExit();
    void saveUsername();
    // The review request: counted per completed picture, asked at the third of a run.
    void AskForReview();
    Task requestReview();
    // The feedback mail, with the device's name and model under the player's text.
    void Feedback();
    // The platform's form-style escape, with spaces as %20 rather than "+", which mail
    // programs show as a plus sign.
    std::string MyEscapeURL(const std::string& url) const;
    void ReturnToMenuWithoutCapture();
    void ShowCategoryPage();
    // --- the categories (library/CategoryPages.h)
    void ShowCategoryLevels(const std::string& CategoryName);
    void CloseCategoryPanel();
    void UpdateCounterText();
    void CountCategoryCompletion(const std::string& category, int delta);
    void DestroyParentlessEventButtons();

    static int ShapeIndex(std::string_view name);
    const Sprite* ShapeSprite(int shape) const;
    const Sprite* ShapeBorderSprite(int shape) const;
    GameObject* ColorBlastTemplate(int shape) const;
    void ShowShapeMarkers(int shape);
    void changeShapeInGameplay();
    void changePixelShape();
    void ResetShape();
    void btnToggleShapes();
    void showPowerButton();
    void CollapseShapesDrawer();

    void Awake() override;
    void OnDestroy() override;
    // The start-up sequence (shell/StartUp.cpp) and the frame step (shell/FrameStep.cpp).
    void Start() override;
    void Update() override;

private:
    void FlipSetting(Settings::Switch which);
    // --- the frame step's parts
    void NewLevelsBadgeStep();
    void ScrollLockStep();
    void BackKeyStep();
    // --- the storage permission's answers (shell/PermissionAnswers.cpp)
    static Permissions::Callbacks PermissionAnswers();
    MultiTouchScrollLock scrollLock_;
};

}  // namespace tv
