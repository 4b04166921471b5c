// GameManager: the level flow. A level goes from a tapped button to a playable board
// (selectTexture, selectTex), starts again from an empty board (btnRestartLevel), and is left
// for the menu (SaveThumbnailForMenu, callBackButton, gotomenu; btnRestart from a finished
// board). Every per-level key of the flow is written here, at its moment:
//   <level>_CurrentShapeGP  "Square" after the first build, and when a level is left unsaved
//   FTGP                    5 at the first opening of a level that is not completed
//   <level>_Completed, <level>_InProgress "No", <level>_fillPercentage 0, cells 0: a restart
#include "shell/GameManager.h"

#include "board/ColorSwatch.h"
#include "board/Game.h"
#include "board/PanZoom.h"
#include "board/Pixel.h"
#include "common/LevelKeys.h"
#include "common/LevelKind.h"
#include "common/ScreenFader.h"
#include "common/SoundFX.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteRenderer.h"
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

// --- opening

void GameManager::selectTexture(const Bitmap& tex) {
    // The level's name is the name of the button the player tapped.
    GameObject* button = EventSystem::Current().currentSelectedGameObject();
    OpenLevelNamed(button ? button->Name() : std::string(), tex, button);
}

void GameManager::OpenLevelNamed(const std::string& level, const Bitmap& tex, GameObject* button) {
    if (!Texture.Empty()) return;  // a level is being opened or played
    SoundFX::Click();
    imgName = level;
    StartCoroutine(selectTex(tex, level, ObjRef(button)));
}

Task GameManager::selectTex(Bitmap tex, std::string level, ObjRef button) {
    ShowFade();
    imgName = level;
    co_await Wait(ScreenFader::kFadeSeconds);

    for (const ObjRef* o : {&BackButton, &ZoomBtns, &SettingsButton, &ShapesButton, &PowerButton,
                            &PowerUpsCollapseAnimator})
        SetShown(*o, true);
    DisarmPowers();
    CollapseMenus();
    Texture = tex;
    co_await Wait(ScreenFader::kFadeSeconds);

    Game* game = Game::Instance;
    SetShown(MainMenu, false);
    ShowStrip(ColorsData, true);
    // A new board has nothing to save until a cell is filled or restored. The return from a
    // finished board (btnRestart) leaves the flag as the finished board set it, and without
    // this the next level, left untouched, would be captured as if it had been played.
    _canSave = false;
    if (game) {
        game->Texture = std::move(tex);
        game->GenPixels();  // ends by lowering the fader once the palette is checked
    }
    if (PanZoom* camera = PanZoom::Instance) camera->GenDefaultPos();

    // Written after the build, so the board of a first opening is built without the key.
    if (!Prefs::HasKey(LevelKeys::CurrentShape(level)))
        Prefs::SetString(LevelKeys::CurrentShape(level), "Square");
    if (!LevelKeys::IsCompleted(level)) {
        GameObject* tapped = button.Get();
        const bool fromMyWork =
            tapped && tapped->Parent() && tapped->Parent() == MyWorkContainer_InProgress.Get();
        Analytics::Event(LevelKind::AnalyticsPrefix(level) + LevelKind::AnalyticsCore(level) +
                             (fromMyWork ? "_Started_InProgress" : "_Started"),
                         "type", "Level_Start");
        if (!LevelKeys::IsDone(LevelKeys::kHowToPlayShown)) {
            btnHelp();
            Prefs::SetInt(LevelKeys::kHowToPlayShown, LevelKeys::kDone);
        }
    }
}

void GameManager::CollapseMenus() {
    // The power-up and shape drawers collapse when a level opens, restarts or is left; a
    // layout without them has nothing to collapse.
    CollapsePowerDrawer();
    if (collapseMenus) collapseMenus();
    CollapseShapesDrawer();
}

// --- restarting

void GameManager::btnRestartLevel() {
    _canSave = false;
    Analytics::Event(
        LevelKind::AnalyticsPrefix(imgName) + LevelKind::AnalyticsCore(imgName) + "_Restarted",
        "type", "Level_Restart");
    DisarmPowers();
    if (LevelKind(imgName).IsEvent() && refreshDailyEvent) refreshDailyEvent(imgName);
    CollapseMenus();

    // A completed level that starts again no longer counts as completed in its category, so
    // completing it again does not count it twice.
    if (LevelKeys::IsCompleted(imgName)) CountCategoryCompletion(tmpCatName, -1);
    Prefs::SetString(LevelKeys::Completed(imgName), LevelKeys::kNo);
    Prefs::SetString(LevelKeys::InProgress(imgName), LevelKeys::kNo);
    Prefs::SetFloat(LevelKeys::FillPercentage(imgName), 0.0f);
    Game* game = Game::Instance;
    if (game) {
        game->FilledPixelsCount = 0;
        ResetCells(*game);
        for (const Ref<ColorSwatch>& entry : game->ColorSwatches)
            if (ColorSwatch* s = entry.Get()) s->ResetSwatch();
    }

    for (const ObjRef* o : {&ZoomBtns, &SettingsButton, &BackButton, &ShapesButton, &PowerButton,
                            &PowerUpsCollapseAnimator})
        SetShown(*o, true);
    changeShape = false;
    _levelCompleted = false;
    SetShown(LevelCompletePanel, false);
    ShowStrip(ColorsData, true);
    if (GameObject* done = MyWorkContainer_Completed.Get())
        if (GameObject* copy = done->FindChild(imgName)) gameObject()->GetWorld().Destroy(copy);
    ShowNotStarted(imgName);
    HideFade();
}

void GameManager::ResetCells(Game& game) {
    const int shape = ShapeIndex(Prefs::GetString(LevelKeys::CurrentShape(imgName)));
    for (const Ref<Pixel>& ref : game.Pixels) {
        Pixel* cell = ref.Get();
        if (!cell) continue;
        GameObject* o = cell->gameObject();
        if (auto* sound = o->GetComponent<AudioSource>()) o->RemoveComponent(sound);
        GameObject* border = o->FindChild("Border");
        if (border)
            if (auto* r = border->GetComponent<SpriteRenderer>()) r->sortingOrder = 0;
        if (GameObject* face = o->FindChild("Background"))
            if (auto* r = face->GetComponent<SpriteRenderer>()) r->sortingOrder = -1;
        if (shape >= 0)
            cell->changePixelShapeInGameplay(ShapeSprite(shape), ShapeBorderSprite(shape));
        Prefs::SetInt(cell->PlayerPrefID(), LevelKeys::kNotDone);
        cell->SetData(cell->PixelColor, cell->ID());
        if (border) {
            if (auto* r = border->GetComponent<SpriteRenderer>()) r->color.a = 0;
            border->SetActive(false);
        }
    }
    if (PanZoom* pz = PanZoom::Instance) pz->TextOpacity = 0;
}

// --- leaving

void GameManager::SaveThumbnailForMenu() {
    // A tap while the fader covers the screen (a level opening or being left) is ignored.
    if (fader_->IsUp()) return;
    SoundFX::Click();
    callBackButton();
}

void GameManager::callBackButton() {
    World& world = gameObject()->GetWorld();
    for (GameObject* button : world.FindAllWithTag("PowerUpButtons"))
        button->SetLocalScale({0, 0, 0});
    if (IsShown(DrawingColorPicker)) {
        // The pixel editor: its own save prompt, or back to a freshly built menu.
        if (leaveEditor) leaveEditor();
        return;
    }
    if (PanZoom* pz = PanZoom::Instance) {
        pz->TextOpacity = 0;
        for (Image* icon : {pz->SettingsIco.Get(), pz->BackIco.Get()})
            if (icon) icon->color.a = kIconAlphaAfterPlay;
    }
    fillPixelsGrayScale();

    SetShown(DrawingColorPicker, false);
    ShowStrip(ColorsData, false);
    for (const ObjRef* o :
         {&BackButton, &ZoomBtns, &CustomSaveButtonGP, &SettingsButton, &TutorialsSeparatePanel,
          &ShapesButton, &PowerButton, &PowerUpsCollapseAnimator})
        SetShown(*o, false);

    _saveThumbnail = true;
    DisarmPowers();
    if (GameObject* hint = world.FindWithTag("HintAnim")) world.Destroy(hint);
    CollapseMenus();

    if (_canSave) {
        SetShown(SavingText, true);
    } else {
        Prefs::SetString(LevelKeys::CurrentShape(imgName), "Square");
        _saveThumbnail = false;
    }
    _levelCompleted = false;
    StartCoroutine(gotomenu());
}

Task GameManager::gotomenu() {
    if (PanZoom* pz = PanZoom::Instance) pz->TextOpacity = 0;
    if (LevelKind(imgName).HasThumbnail() && saveThumbnailNow) {
        saveThumbnailNow(false);
    } else if (LevelKind(imgName).HasThumbnail()) {
        ReturnToMenuWithoutCapture();
    } else {
        SetShown(SavingText, false);
        SetShown(MainMenu, true);
        imgName.clear();
        _saveThumbnail = false;
        DestroyParentlessEventButtons();
    }
    if (Game* game = Game::Instance) game->ResetBoardState();
    co_await Wait(ScreenFader::kFadeSeconds);

    Texture = Bitmap();
    if (Game* game = Game::Instance) game->DestroyBoard();
    _canSave = false;
    AfterLeaving();
}

void GameManager::ReturnToMenuWithoutCapture() {
    // What the capture does when nothing is to be saved: straight back to the menu.
    SetShown(SavingText, false);
    SetShown(MainMenu, true);
    if (IsShown(CategoryPanel)) ShowCategoryPage();
    if (LevelKind(imgName).IsStory() && refreshStories) refreshStories();
    if (btnAllLevelsHook) btnAllLevelsHook();
    imgName.clear();
    _saveThumbnail = false;
}

void GameManager::ShowCategoryPage() {
    if (btnMainMenuCategoriesHook) btnMainMenuCategoriesHook();
    if (!showCategoryLevels) return;
    const Text* title = CategoryPanelTitleText.Get();
    showCategoryLevels(title ? title->text : std::string());
}

void GameManager::AfterLeaving() {
    // With no menu to return to (a board opened straight from the command line in a layout
    // without the library), leaving a level ends the game, as the back key does on the menu.
    if (!MainMenu) Engine::Instance()->Quit(0);
}

void GameManager::btnRestart() {
    SoundFX::Click();
    if (Game* game = Game::Instance) game->ResetBoardState();
    changeShape = false;
    imgName.clear();
    Texture = Bitmap();
    SetShown(LevelCompleteParticles, false);
    if (Game* game = Game::Instance) game->DestroyBoard();
    SetShown(LevelCompletePanel, false);
    _levelCompleted = false;
    SetShown(MainMenu, true);
    if (btnAllLevelsHook) btnAllLevelsHook();
}

// --- the capture after completion

Task GameManager::SaveThumbnailOnComplete() {
    _saveThumbnail = true;
    if (LevelKind(imgName).HasThumbnail() && saveThumbnailNow) {
        saveThumbnailNow(false);
    } else {
        // No capture to wait for: celebrate now, as the capture would once it is written.
        _saveThumbnail = false;
        if (!changeShape) SetShown(LevelCompleteParticles, true);
        DestroyParentlessEventButtons();
    }
    co_await Wait(kCaptureHold);
    _saveThumbnail = false;
}

void GameManager::DestroyParentlessEventButtons() {
    World& world = gameObject()->GetWorld();
    for (GameObject* button : world.FindAllWithTag("EventButton"))
        if (!button->Parent()) world.Destroy(button);
}

// --- board helpers

void GameManager::fillPixelsGrayScale() {
    Game* game = Game::Instance;
    if (!game) return;
    for (const Ref<Pixel>& ref : game->Pixels)
        if (Pixel* p = ref.Get(); p && !p->IsFilledIn()) p->fillGray();
}

}  // namespace tv
