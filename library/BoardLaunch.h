#pragma once
// The board the program was asked to open at start-up (--image FILE or --level NAME; without
// either the menu shows and nothing opens), decoded and checked before the first frame so that
// a bad file ends the program with its reason instead of opening an empty screen. The main
// screen's opener takes it on its first frame.
#include <optional>
#include <string>

#include "library/BoardSource.h"
#include "platform/Result.h"

namespace tv {

class BoardLaunch {
public:
    static constexpr const char* kFirstLevel = "Level1";  // after the last one, the next

    // Checks the launch options and decodes a picture file given with --image; needs nothing
    // else, so the program calls it before it opens a window. Fails with a one-line reason.
    static Status PrepareImage();
    // Unless a picture is already pending, loads the --level from the asset folder, if one was
    // given. Fails with a one-line reason.
    static Status Prepare(const std::string& assetRoot);
    static void SetPending(BoardPicture board);
    // The prepared board, once; empty afterwards.
    static std::optional<BoardPicture> TakePending();

private:
    static std::optional<BoardPicture>& Pending();
};

}  // namespace tv
