#pragma once
// Opens the board the program was launched with (BoardLaunch) on its first frame, through the
// level flow (GameManager::OpenLevelNamed), as if its button had been tapped: a level with a
// button in the all-levels list, or a story part with its button in a story entry, opens
// through that button (its picture, its category), so its keys, its My Work copies and its
// story behave as after a tap; any other picture opens without one.
//
// It also stands in for the way on from a finished board: OpenNext returns from it as the
// level-complete panel's return does and opens the next shipped level (the next part, for a
// story part) the same way.
#include <string>

#include "engine/core/SingletonBehaviour.h"
#include "library/BoardSource.h"

namespace tv {

class BoardOpener : public SingletonBehaviour<BoardOpener> {
public:
    // Ignored while a board is being opened or is open (the controller holds a picture).
    void Open(BoardPicture board);
    // From a finished board: empties it and opens the next shipped level (after the last one,
    // or after a picture from a file, the first).
    void OpenNext();

    // The shipped level after `level` in the asset folder (for a story part its story's next
    // part), or the first shipped level.
    static std::string NextLevelName(const std::string& level, const std::string& assetRoot);

    void Awake() override;
    void Start() override;
};

}  // namespace tv
