#include "layout/BoardOpener.h"

#include <charconv>
#include <filesystem>

#include "board/Game.h"
#include "board/PanZoom.h"
#include "board/ShowCompleteAnimation.h"
#include "engine/assets/Assets.h"
#include "layout/BoardLaunch.h"
#include "library/LevelKeys.h"
#include "library/LevelKind.h"
#include "platform/Analytics.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "shell/GameManager.h"

namespace tv {

namespace {

void SetShown(const ObjRef& ref, bool shown) {
    if (GameObject* o = ref.Get()) o->SetActive(shown);
}

}  // namespace

void BoardOpener::Awake() {
    SetReceivesUpdate(false);
}

void BoardOpener::Start() {
    if (std::optional<BoardPicture> board = BoardLaunch::TakePending()) Open(std::move(*board));
}

void BoardOpener::Open(BoardPicture board) {
    GameManager* gm = GameManager::Instance;
    if (busy_ || !gm || !gm->Texture.Empty()) return;
    StartCoroutine(Opening(std::move(board)));
}

void BoardOpener::OpenNext() {
    GameManager* gm = GameManager::Instance;
    if (busy_ || !gm) return;
    std::string name = NextLevelName(gm->imgName, Assets::Root());
    Result<BoardPicture> board = BoardSource::Level(name, Assets::Root());
    if (!board) {
        Log::Warning("Next level: " + board.error());
        return;
    }
    StartCoroutine(LeavingFor(std::move(*board)));
}

std::string BoardOpener::NextLevelName(const std::string& level, const std::string& assetRoot) {
    constexpr std::string_view kPrefix = "Level";
    int number = 0;
    if (level.starts_with(kPrefix)) {
        const char* first = level.data() + kPrefix.size();
        const char* last = level.data() + level.size();
        auto [end, ec] = std::from_chars(first, last, number);
        if (ec != std::errc() || end != last) number = 0;
    }
    std::string next = std::string(kPrefix) + std::to_string(number + 1);
    std::error_code ec;
    if (number > 0 && std::filesystem::exists(assetRoot + "/levels/" + next + ".png", ec))
        return next;
    return BoardLaunch::kFirstLevel;
}

Task BoardOpener::Opening(BoardPicture board) {
    busy_ = true;
    GameManager* gm = GameManager::Instance;
    gm->ShowFade();
    gm->imgName = board.levelName;
    co_await Wait(kStepWait);

    // The singletons live as long as the screen, and so does this behaviour and its sequence.
    gm = GameManager::Instance;
    SetShown(gm->BackButton, true);
    SetShown(gm->ZoomBtns, true);
    SetShown(gm->SettingsButton, true);
    gm->DisarmPowers();
    gm->Texture = board.picture;
    co_await Wait(kStepWait);

    gm = GameManager::Instance;
    Game* game = Game::Instance;
    SetShown(gm->MainMenu, false);
    if (GameObject* strip = gm->ColorsData.Get()) {
        strip->SetLocalScale({1, 1, 1});
        strip->SetActive(true);
    }
    if (game) {
        game->Texture = std::move(board.picture);
        game->GenPixels();  // ends by lowering the fader once the palette is checked
    }
    if (PanZoom* camera = PanZoom::Instance) camera->GenDefaultPos();

    const std::string& level = gm->imgName;
    if (!Prefs::HasKey(LevelKeys::CurrentShape(level)))
        Prefs::SetString(LevelKeys::CurrentShape(level), "Square");
    if (!LevelKeys::IsCompleted(level))
        Analytics::Event(
            LevelKind::AnalyticsPrefix(level) + LevelKind::AnalyticsCore(level) + "_Started",
            "type", "Level_Start");
    busy_ = false;
}

Task BoardOpener::LeavingFor(BoardPicture board) {
    busy_ = true;
    GameManager* gm = GameManager::Instance;
    gm->ShowFade();
    co_await Wait(kStepWait);

    // The emptying the level flow does when a finished board is left.
    gm = GameManager::Instance;
    if (Game* game = Game::Instance) {
        if (GameObject* holder = game->PixelsHolder.Get())
            if (auto* replay = holder->GetComponent<ShowCompleteAnimation>()) {
                replay->fill = false;
                replay->tmplist.clear();
            }
        game->ClearBoard();
        game->Texture = Bitmap();
    }
    gm->Texture = Bitmap();
    gm->imgName.clear();
    gm->changeShape = false;
    SetShown(gm->LevelCompleteParticles, false);
    SetShown(gm->LevelCompletePanel, false);
    gm->_levelCompleted = false;
    // The old cells are destroyed at the end of this frame; the new board starts after.
    co_await NextFrame();
    busy_ = false;
    co_await Opening(std::move(board));
}

}  // namespace tv
