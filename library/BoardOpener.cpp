/*
 * Turns a picture into a level session and hands it to the level flow. Start does this for a board
 * left pending at launch, and OpenNext for the one that follows the level in play. Both go through
 * Open, which prefers the picture and category of the level's own menu button and uses the picture
 * it was given only when there is no such button.
 */
#include "library/BoardOpener.h"

#include <charconv>
#include <string>

#include "board/Game.h"
#include "board/PanZoom.h"
#include "board/PlayState.h"
#include "board/ShowCompleteAnimation.h"
#include "common/LevelKeys.h"
#include "common/LevelKind.h"
#include "engine/assets/AssetFiles.h"
#include "engine/assets/Assets.h"
#include "library/BoardLaunch.h"
#include "library/CategoryPages.h"
#include "library/LevelFlow.h"
#include "library/MenuTabs.h"
#include "library/OpenLevel.h"
#include "library/StoryLevelManager.h"
#include "platform/Analytics.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace tv {

void BoardOpener::Awake() {
    SetReceivesUpdate(false);
}

void BoardOpener::Start() {
    if (std::optional<BoardPicture> board = BoardLaunch::TakePending()) Open(std::move(*board));
}

void BoardOpener::Open(BoardPicture board) {
    LevelFlow* flow = LevelFlow::Current();
    const MenuTabs* tabs = MenuTabs::Current();
    if (!flow) return;
    GameObject* list = tabs ? tabs->LevelButtonContainer.Get() : nullptr;
    GameObject* button = list ? list->FindChild(board.levelName) : nullptr;
    // Story parts are looked up only after the all-levels list has no child of that name, so a
    // list button wins.
    if (!button) button = StoryLevelManager::FindPart(board.levelName);
    LevelSession level;
    level.name = board.levelName;
    // A found object without an OpenLevel component counts as no button: the session then takes
    // the passed picture and its category is left unset.
    if (auto* own = button ? button->GetComponent<OpenLevel>() : nullptr) {
        // As if the button had been tapped: its picture and category.
        if (CategoryPages* categories = CategoryPages::Current())
            categories->tmpCatName = own->Category;
        level.picture = own->Picture();
        level.category = own->Category;
    } else {
        level.picture = std::move(board.picture);
    }
    flow->Open(std::move(level));
}

void BoardOpener::OpenNext() {
    LevelFlow* flow = LevelFlow::Current();
    const std::string level = PlayState::Level();
    if (!flow || level.empty()) return;
    std::string name = NextLevelName(level, Assets::Root());
    // The next picture is read before the finished board is touched, so a failed read logs a
    // warning and leaves that board as it is.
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
    flow->btnRestart();
    Open(std::move(*board));
}

namespace {

// The number `name` ends in after `prefix` ("Level12" after "Level"), or 0.
int NumberAfter(std::string_view name, std::string_view prefix) {
    // The whole rest of the name must be a number: "Level12" gives 12, while "Level12b" stops at
    // "b" and gives 0. A bare "Level" or a number too large for int sets ec and gives 0 too.
    int number = 0;
    if (!name.starts_with(prefix)) return 0;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size();
    auto [end, ec] = std::from_chars(first, last, number);
    return ec == std::errc() && end == last ? number : 0;
}

}  // namespace

std::string BoardOpener::NextLevelName(const std::string& level, const std::string& assetRoot) {
    // A story goes on with its next part; a shipped level with the next level.
    std::string prefix = "Level";
    const char* folder = "levels/";
    if (const LevelKind kind(level); kind.IsStory() && kind.IsStoryPart()) {
        // The prefix runs through the last "Part" (4 letters), leaving just the number after it:
        // "Story2Part3" gives "Story2Part" and 3, so the next name is "Story2Part4".
        const size_t part = level.rfind("Part");
        prefix = level.substr(0, part + 4);
        folder = "stories/";
    }
    const int number = NumberAfter(level, prefix);
    std::string next = prefix + std::to_string(number + 1);
    // A name without a positive number, such as a picture from a file, and a number whose
    // successor has no file both fall through to the first level.
    if (number > 0 &&
        AssetFiles::Exists(AssetFiles::Join(assetRoot, std::string(folder) + next + ".png")))
        return next;
    return BoardLaunch::kFirstLevel;
}

}  // namespace tv
