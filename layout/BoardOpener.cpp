/*
 * Passes decoded boards to GameManager, whose OpenLevelNamed does the opening. Boards arrive by
 * two routes that both end in Open: Start takes the one BoardLaunch holds from start-up, and
 * OpenNext derives a name from the manager's imgName, loads that level and clears the finished
 * board first. Without a GameManager instance nothing is opened.
 */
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
#include "library/OpenLevel.h"
#include "platform/Analytics.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "shell/GameManager.h"

namespace tv {

void BoardOpener::Awake() {
    SetReceivesUpdate(false);
}

void BoardOpener::Start() {
    if (std::optional<BoardPicture> board = BoardLaunch::TakePending()) Open(std::move(*board));
}

void BoardOpener::Open(BoardPicture board) {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    GameObject* list = gm->LevelButtonContainer.Get();
    GameObject* button = list ? list->FindChild(board.levelName) : nullptr;
    // A name that matches a level button opens with that button's texture and category, and
    // board.picture goes unused; any other board is opened from its decoded picture.
    if (auto* level = button ? button->GetComponent<OpenLevel>() : nullptr) {
        gm->tmpCatName = level->Category;
        gm->OpenLevelNamed(board.levelName, level->tex, button);
        return;
    }
    gm->OpenLevelNamed(board.levelName, board.picture);
}

void BoardOpener::OpenNext() {
    GameManager* gm = GameManager::Instance;
    if (!gm || gm->imgName.empty()) return;
    std::string name = NextLevelName(gm->imgName, Assets::Root());
    // Loaded before the finished board is touched, so a level that cannot be read leaves that
    // board as it was.
    Result<BoardPicture> board = BoardSource::Level(name, Assets::Root());
    if (!board) {
        Log::Warning("Next level: " + board.error());
        return;
    }
    // Back from the finished board the way its panel's return does, then on to the next.
    if (Game* game = Game::Instance)
        if (GameObject* holder = game->PixelsHolder.Get())
            if (auto* replay = holder->GetComponent<ShowCompleteAnimation>()) {
                replay->fill = false;
                replay->tmplist.clear();
            }
    gm->btnRestart();
    Open(std::move(*board));
}

std::string BoardOpener::NextLevelName(const std::string& level, const std::string& assetRoot) {
    constexpr std::string_view kPrefix = "Level";
    int number = 0;
    if (level.starts_with(kPrefix)) {
        const char* first = level.data() + kPrefix.size();
        const char* last = level.data() + level.size();
        // The whole rest of the name must parse: "Level12" gives 12, while "Level12b" or a number
        // too large for int gives 0.
        auto [end, ec] = std::from_chars(first, last, number);
        if (ec != std::errc() || end != last) number = 0;
    }
    std::string next = std::string(kPrefix) + std::to_string(number + 1);
    std::error_code ec;
    // After "Level12" this looks for Level13.png; a missing file, a failed lookup or a number of 0
    // leads back to the first level.
    if (number > 0 && std::filesystem::exists(assetRoot + "/levels/" + next + ".png", ec))
        return next;
    return BoardLaunch::kFirstLevel;
}

}  // namespace tv
