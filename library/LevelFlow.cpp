// LevelFlow: opening, restarting and leaving a level, and the capture after completion.
#include "library/LevelFlow.h"

#include "board/ColorSwatch.h"
#include "board/Game.h"
#include "board/PanZoom.h"
#include "board/Pixel.h"
#include "board/PlayControls.h"
#include "board/PlayState.h"
#include "board/PowerUps.h"
#include "board/ShapeControls.h"
#include "common/LevelKeys.h"
#include "common/LevelKind.h"
#include "common/ScreenFader.h"
#include "common/SoundFX.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteRenderer.h"
#include "library/CategoryPages.h"
#include "library/MenuTabs.h"
#include "library/OpenLevel.h"
#include "library/SaveThumbnail.h"
#include "platform/Analytics.h"
#include "platform/Prefs.h"

namespace tv {

namespace {

void ShowStrip(const ObjRef& strip, bool shown) {
    if (GameObject* s = strip.Get()) {
        s->SetLocalScale(shown ? Vec3{1, 1, 1} : Vec3{0, 0, 0});
        if (shown) s->SetActive(true);
    }
}

}  // namespace

const std::string& LevelFlow::Level() const {
    return p_.play.imgName;
}

// --- opening

void LevelFlow::selectTexture(const Bitmap& tex) {
    // The tapped button (the event system's selected element) names the level.
    GameObject* button = EventSystem::Current().currentSelectedGameObject();
    LevelSession level;
    level.name = button ? button->Name() : std::string();
    level.picture = tex;
    level.category = p_.categories.tmpCatName;
    const GameObject* list = p_.tabs.MyWorkContainer_InProgress.Get();
    level.fromMyWork = button && list && button->Parent() == list;
    Open(std::move(level));
}

bool LevelFlow::Opening() const {
    return opening_ && !(leaving_ && IsShown(p_.tabs.MainMenu));
}

void LevelFlow::Open(LevelSession level) {
    if (Opening()) return;  // a level is being opened or played
    SoundFX::Click();
    opening_ = true;
    leaving_ = false;
    ++openings_;
    session = std::move(level);
    p_.play.imgName = session.name;
    host_->StartCoroutine(selectTex());
}

const Bitmap& LevelFlow::Picture() const {
    const Game* game = Game::Instance;
    return game && !game->Texture.Empty() ? game->Texture : session.picture;
}

Task LevelFlow::selectTex() {
    p_.fader.ShowFade();
    p_.play.imgName = session.name;
    co_await Wait(ScreenFader::kFadeSeconds);

    p_.controls.Show(true);
    p_.powers.DisarmPowers();
    CollapseMenus();
    co_await Wait(ScreenFader::kFadeSeconds);

    Game* game = Game::Instance;
    SetShown(p_.tabs.MainMenu, false);
    ShowStrip(p_.play.ColorsData, true);
    // A new board has nothing to save until a cell is filled or restored. The return from a
    // finished board (btnRestart) leaves the flag as the finished board set it, and without
    // this the next level, left untouched, would be captured as if it had been played.
    p_.play._canSave = false;
    const std::string level = session.name;
    if (game) {
        game->Texture = std::move(session.picture);
        game->GenPixels();  // ends by lowering the fader once the palette is checked
    }
    PanZoom::Call(&PanZoom::GenDefaultPos);

    // Written after the build, so the board of a first opening is built without the key.
    if (!Prefs::HasKey(LevelKeys::CurrentShape(level)))
        Prefs::SetString(LevelKeys::CurrentShape(level), "Square");
    if (!LevelKeys::IsCompleted(level)) {
        Analytics::Event(LevelKind::AnalyticsPrefix(level) + LevelKind::AnalyticsCore(level) +
                             (session.fromMyWork ? "_Started_InProgress" : "_Started"),
                         "type", "Level_Start");
        if (!LevelKeys::IsDone(LevelKeys::kHowToPlayShown)) {
            if (signals.firstOpening) signals.firstOpening();
            Prefs::SetInt(LevelKeys::kHowToPlayShown, LevelKeys::kDone);
        }
    }
}

void LevelFlow::CollapseMenus() {
    // The power-up and shape drawers collapse when a level opens, restarts or is left; a
    // layout without them has nothing to collapse.
    p_.powers.CollapsePowerDrawer();
    p_.shapes.CollapseShapesDrawer();
}

// --- restarting

void LevelFlow::btnRestartLevel() {
    const std::string& level = Level();
    p_.play._canSave = false;
    Analytics::Event(
        LevelKind::AnalyticsPrefix(level) + LevelKind::AnalyticsCore(level) + "_Restarted", "type",
        "Level_Restart");
    p_.powers.DisarmPowers();
    if (LevelKind(level).IsEvent() && signals.refreshDailyEvent) signals.refreshDailyEvent(level);
    CollapseMenus();

    // A completed level that starts again no longer counts as completed in its category, so
    // completing it again does not count it twice.
    if (LevelKeys::IsCompleted(level)) p_.categories.CountCategoryCompletion(session.category, -1);
    Prefs::SetString(LevelKeys::Completed(level), LevelKeys::kNo);
    Prefs::SetString(LevelKeys::InProgress(level), LevelKeys::kNo);
    Prefs::SetFloat(LevelKeys::FillPercentage(level), 0.0f);
    Game* game = Game::Instance;
    if (game) {
        game->FilledPixelsCount = 0;
        ResetCells(*game);
        for (const Ref<ColorSwatch>& entry : game->ColorSwatches)
            if (ColorSwatch* s = entry.Get()) s->ResetSwatch();
        // The strip starts over with the board, not where the last entry finished left it.
        game->ScrollStripToStart();
    }

    p_.controls.Show(true);
    p_.play.changeShape = false;
    p_.play._levelCompleted = false;
    SetShown(p_.play.LevelCompletePanel, false);
    ShowStrip(p_.play.ColorsData, true);
    if (GameObject* done = p_.tabs.MyWorkContainer_Completed.Get())
        if (GameObject* copy = done->FindChild(level))
            host_->gameObject()->GetWorld().Destroy(copy);
    ShowNotStarted(level);
    p_.fader.HideFade();
}

void LevelFlow::ResetCells(Game& game) {
    const int shape = ShapeControls::ShapeIndex(Prefs::GetString(LevelKeys::CurrentShape(Level())));
    for (const Ref<Pixel>& ref : game.Pixels) {
        Pixel* cell = ref.Get();
        if (!cell) continue;
        GameObject* o = cell->gameObject();
        if (auto* sound = o->GetComponent<AudioSource>()) o->RemoveComponent(sound);
        Prefs::SetInt(cell->PlayerPrefID(), LevelKeys::kNotDone);
        // Back to an unfilled face, border and number (the orders and inks come with it).
        cell->ResetState();
    }
    if (shape >= 0)
        game.SetCellShape(p_.shapes.ShapeSprite(shape), p_.shapes.ShapeBorderSprite(shape));
    if (PanZoom* pz = PanZoom::Instance) pz->TextOpacity = 0;
}

// --- leaving

void LevelFlow::SaveThumbnailForMenu() {
    // A tap while the fader covers the screen (a level opening or being left) is ignored.
    if (p_.fader.IsUp()) return;
    SoundFX::Click();
    callBackButton();
}

void LevelFlow::callBackButton() {
    World& world = host_->gameObject()->GetWorld();
    for (GameObject* button : world.FindAllWithTag("PowerUpButtons"))
        button->SetLocalScale({0, 0, 0});
    if (IsShown(DrawingColorPicker)) {
        // The pixel editor: its own save prompt, or back to a freshly built menu.
        if (signals.leaveEditor) signals.leaveEditor();
        return;
    }
    if (PanZoom* pz = PanZoom::Instance) {
        pz->TextOpacity = 0;
        for (Image* icon : {pz->SettingsIco.Get(), pz->BackIco.Get()})
            if (icon) icon->color.a = kIconAlphaAfterPlay;
    }
    fillPixelsGrayScale();

    SetShown(DrawingColorPicker, false);
    ShowStrip(p_.play.ColorsData, false);
    p_.controls.Show(false);
    SetShown(CustomSaveButtonGP, false);
    SetShown(p_.powers.TutorialsSeparatePanel, false);

    leaving_ = true;
    p_.play._saveThumbnail = true;
    p_.powers.DisarmPowers();
    if (GameObject* hint = world.FindWithTag("HintAnim")) world.Destroy(hint);
    CollapseMenus();

    if (p_.play._canSave) {
        SetShown(SavingText, true);
    } else {
        Prefs::SetString(LevelKeys::CurrentShape(Level()), "Square");
        p_.play._saveThumbnail = false;
    }
    p_.play._levelCompleted = false;
    host_->StartCoroutine(gotomenu());
}

Task LevelFlow::gotomenu() {
    const unsigned left = openings_;
    if (PanZoom* pz = PanZoom::Instance) pz->TextOpacity = 0;
    if (LevelKind(Level()).HasThumbnail() && HasCapture()) {
        saveThumbnailNow(false);
    } else if (LevelKind(Level()).HasThumbnail()) {
        ReturnToMenuWithoutCapture();
    } else {
        SetShown(SavingText, false);
        SetShown(p_.tabs.MainMenu, true);
        p_.play.imgName.clear();
        p_.play._saveThumbnail = false;
        DestroyParentlessEventButtons();
    }
    Game::Call(&Game::ResetBoardState);
    co_await Wait(ScreenFader::kFadeSeconds);

    // The old board's cells go in any case; a level tapped on the menu meanwhile builds its
    // board only after its own fade, later than this.
    Game::Call(&Game::DestroyBoard);
    if (openings_ != left) co_return;
    session = LevelSession();
    opening_ = false;
    leaving_ = false;
    p_.play._canSave = false;
    AfterLeaving();
}

bool LevelFlow::HasCapture() const {
    return Capture.Get() != nullptr;
}

void LevelFlow::saveThumbnailNow(bool backtomenu) {
    if (SaveThumbnail* capture = Capture.Get()) capture->saveThumbnailNow(backtomenu);
}

void LevelFlow::CaptureThen(std::function<void(bool saved)> then) {
    if (SaveThumbnail* capture = Capture.Get())
        capture->CaptureThen(std::move(then));
    else if (then)
        then(false);
}

void LevelFlow::ReturnToMenuWithoutCapture() {
    // What the capture does when nothing is to be saved: straight back to the menu.
    SetShown(SavingText, false);
    SetShown(p_.tabs.MainMenu, true);
    if (IsShown(p_.categories.CategoryPanel)) p_.categories.ShowCategoryPage();
    if (LevelKind(Level()).IsStory() && signals.refreshStories) signals.refreshStories();
    p_.tabs.btnAllLevels();
    p_.play.imgName.clear();
    p_.play._saveThumbnail = false;
}

void LevelFlow::AfterLeaving() {
    // With no menu to return to (a board opened straight from the command line in a layout
    // without the library), leaving a level ends the game, as the back key does on the menu.
    if (!p_.tabs.MainMenu) Engine::Instance()->Quit(0);
}

void LevelFlow::btnRestart() {
    SoundFX::Click();
    Game::Call(&Game::ResetBoardState);
    p_.play.changeShape = false;
    p_.play.imgName.clear();
    session = LevelSession();
    opening_ = false;
    SetShown(LevelCompleteParticles, false);
    Game::Call(&Game::DestroyBoard);
    SetShown(p_.play.LevelCompletePanel, false);
    p_.play._levelCompleted = false;
    SetShown(p_.tabs.MainMenu, true);
    p_.tabs.btnAllLevels();
}

// --- the capture after completion

Task LevelFlow::SaveThumbnailOnComplete() {
    p_.play._saveThumbnail = true;
    if (LevelKind(Level()).HasThumbnail() && HasCapture()) {
        saveThumbnailNow(false);
    } else {
        // No capture to wait for: celebrate now, as the capture would once it is written.
        p_.play._saveThumbnail = false;
        if (!p_.play.changeShape) SetShown(LevelCompleteParticles, true);
        DestroyParentlessEventButtons();
    }
    co_await Wait(kCaptureHold);
    p_.play._saveThumbnail = false;
}

void LevelFlow::DestroyParentlessEventButtons() {
    World& world = host_->gameObject()->GetWorld();
    for (GameObject* button : world.FindAllWithTag("EventButton"))
        if (!button->Parent()) world.Destroy(button);
}

// --- board helpers

void LevelFlow::fillPixelsGrayScale() {
    Game* game = Game::Instance;
    if (!game) return;
    for (const Ref<Pixel>& ref : game->Pixels)
        if (Pixel* p = ref.Get(); p && !p->IsFilledIn()) p->fillGray();
}

}  // namespace tv
