#pragma once
// Opens a board on the main screen with the level opener's steps: the fader goes up, the play
// controls come back, the picture is handed to the controller and the board, the board and
// its palette are built and the camera framed, and the level's shape and start are recorded.
// On its first frame it opens the board the program was launched with (BoardLaunch).
//
// Until the level library exists it also stands in for the way back from a finished board:
// OpenNext leaves it the way the level flow does and opens the next shipped level.
#include <string>

#include "engine/core/SingletonBehaviour.h"
#include "layout/BoardSource.h"

namespace tv {

class BoardOpener : public SingletonBehaviour<BoardOpener> {
public:
    static constexpr float kStepWait = 0.5f;  // seconds between the opener's steps

    // Ignored while a board is being opened or is open (the controller holds a picture).
    void Open(BoardPicture board);
    // From a finished board: empties it and opens the next shipped level (after the last one,
    // or after a picture from a file, the first).
    void OpenNext();
    bool Busy() const { return busy_; }

    // The shipped level after `level` in the asset folder, or the first one.
    static std::string NextLevelName(const std::string& level, const std::string& assetRoot);

    void Awake() override;
    void Start() override;

private:
    Task Opening(BoardPicture board);
    Task LeavingFor(BoardPicture board);
    bool busy_ = false;
};

}  // namespace tv
