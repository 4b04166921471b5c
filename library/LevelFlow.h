#pragma once
// The level flow: a level goes from a tapped button to a playable board (selectTexture, Open),
// starts again from an empty board (btnRestartLevel), completes (levelComplete), and is left
// for the menu (SaveThumbnailForMenu, callBackButton; btnRestart from a finished board).
//   library/LevelFlow.cpp        opening, restarting, leaving, the capture after completion
//   library/LevelCompletion.cpp  the completion and the first completion
//   library/LevelButtons.cpp     the library buttons of the level on the board
// Every per-level key of the flow is written at its moment:
//   <level>_CurrentShapeGP  "Square" after the first build, and when a level is left unsaved
//   FTGP                    5 at the first opening of a level that is not completed
//   <level>_Completed, <level>_InProgress "No", <level>_fillPercentage 0, cells 0: a restart
//   <level>_Completed "Yes" at the completion
#include <functional>
#include <string>

#include "common/Installed.h"
#include "common/LevelSession.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace tv {

class Behaviour;
class CategoryPages;
class Game;
class MenuTabs;
class PlayControls;
class PlayState;
class PowerUps;
class SaveThumbnail;
class ScreenFader;
class ShapeControls;
struct Sprite;

class LevelFlow : public Installed<LevelFlow> {
public:
    static constexpr float kIconAlphaAfterPlay = 0.66f;
    static constexpr float kButtonPictureSide = 300;
    static constexpr int kEmptyPictureSide = 50;
    static constexpr float kCaptureHold = 0.1f;

    // The features the flow calls down to, all made by the same owner.
    struct Parts {
        PlayState& play;
        PlayControls& controls;
        PowerUps& powers;
        ShapeControls& shapes;
        ScreenFader& fader;
        MenuTabs& tabs;
        CategoryPages& categories;
    };
    // `host` runs the flow's sequences.
    LevelFlow(Behaviour& host, const Parts& parts) : host_(&host), p_(parts) {}

    // The level being opened or played. Its picture moves on to the board when the board is
    // built.
    LevelSession session;
    // The pixel editor holds art that is not saved yet.
    bool _canSaveCustom = false;
    ObjRef LevelCompleteParticles, SavingText, CustomSaveButtonGP, DrawingColorPicker;
    // The thumbnail capture, as the layout makes it. Without one, leaving a level returns to
    // the menu without a capture and completion goes straight to what follows the capture.
    Ref<SaveThumbnail> Capture;

    // What the flow tells the features above it; a step whose signal is empty is skipped.
    struct Signals {
        std::function<void()> leaveEditor;                          // back from the pixel editor
        std::function<void()> firstOpening;                         // the how-to-play pages, once
        std::function<void(const std::string&)> refreshDailyEvent;  // the daily event preview
        std::function<void()> refreshStories;                       // every story entry
        std::function<void()> askForReview;                         // the in-app review request
    };
    Signals signals;

    // Opens the level of the tapped button (the event system's selected element) with its
    // picture; ignored while a level is being opened or played.
    void selectTexture(const Bitmap& tex);
    // Opens a level chosen elsewhere (a button, a daily event, the command line); ignored
    // while a level is being opened or played.
    void Open(LevelSession level);
    // From the tap until the board is left: a level is being opened or played. A level being
    // left counts as left once the menu shows again, though its board is emptied a little
    // later: a tap on the menu is then a tap on the level it names.
    bool Opening() const;
    // A board its caller builds itself (benchmarks, tests) counts as open from now on.
    void Hold(LevelSession level) {
        session = std::move(level);
        opening_ = true;
    }
    // The level's picture: on the board once it is built.
    const Bitmap& Picture() const;
    void btnRestartLevel();
    void btnRestart();
    void SaveThumbnailForMenu();
    void callBackButton();
    void saveThumbnailNow(bool backtomenu);
    // The capture of a drawing, answering `then(saved)` once its file is written or could not
    // be; without a capture laid out the answer is no at once.
    void CaptureThen(std::function<void(bool saved)> then);
    // A capture is laid out to take thumbnails.
    bool HasCapture() const;
    Task SaveThumbnailOnComplete();
    // Back to the menu when no thumbnail is taken: the menu shows again on the all-levels tab,
    // with the open category page and the story entries brought up to date.
    void ReturnToMenuWithoutCapture();
    // The calendar day button a daily event detaches from the calendar when it is chosen.
    void DestroyParentlessEventButtons();
    void fillPixelsGrayScale();
    void levelComplete();

private:
    Task selectTex();
    Task gotomenu();
    void CollapseMenus();
    void ResetCells(Game& game);
    void AfterLeaving();
    // A level button back to "not started": its own picture in gray, no percentage or mark.
    void ShowNotStarted(const std::string& level);
    void FirstCompletion();
    const Sprite* CompletedPicture() const;
    void UpdateLevelButtons(const Sprite* picture);
    const std::string& Level() const;

    Behaviour* host_;
    Parts p_;
    bool opening_ = false;
    bool leaving_ = false;   // the board was left; its board goes once the fade is over
    unsigned openings_ = 0;  // levels opened so far: a leave whose level was followed by
                             // another leaves the new one alone
};

}  // namespace tv
