/*
 * Holds at most one board between start-up and the moment it is opened. PrepareImage and Prepare
 * fill the slot from the launch options, and TakePending empties it.
 */
#include "library/BoardLaunch.h"

#include "engine/loop/LaunchOptions.h"

namespace tv {

std::optional<BoardPicture>& BoardLaunch::Pending() {
    static std::optional<BoardPicture> pending;
    return pending;
}

Status BoardLaunch::PrepareImage() {
    std::optional<std::string> image = LaunchOptions::Get("image");
    if (image && LaunchOptions::Has("level"))
        return Status::Fail("--level and --image open a board each; give one");
    if (!image) return Status::Ok();
    Result<BoardPicture> board = BoardSource::ImageFile(*image);
    if (!board) return Status::Fail(board.error());
    SetPending(std::move(*board));
    return Status::Ok();
}

Status BoardLaunch::Prepare(const std::string& assetRoot) {
    if (Pending()) return Status::Ok();
    // Ok alone doesn't tell whether an image was given, so the slot is checked again: if it is now
    // filled, the level lookup is skipped.
    if (Status s = PrepareImage(); !s || Pending()) return s;
    std::optional<std::string> level = LaunchOptions::Get("level");
    if (!level) return Status::Ok();  // the menu shows and nothing opens
    Result<BoardPicture> board = BoardSource::Level(*level, assetRoot);
    if (!board) return Status::Fail(board.error());
    SetPending(std::move(*board));
    return Status::Ok();
}

void BoardLaunch::SetPending(BoardPicture board) {
    Pending() = std::move(board);
}

std::optional<BoardPicture> BoardLaunch::TakePending() {
    std::optional<BoardPicture> taken = std::move(Pending());
    // Moving from an optional leaves it engaged, so without this reset a second call would return
    // a moved-out board.
    Pending().reset();
    return taken;
}

}  // namespace tv
