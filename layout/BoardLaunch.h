#pragma once
// The board the program was asked to open at start-up (--image FILE, --level NAME, or the
// first level), decoded and checked before the first frame so that a bad file ends the
// program with its reason instead of opening an empty screen. The main screen's opener takes
// it on its first frame.
#include <optional>
#include <string>

#include "layout/BoardSource.h"
#include "platform/Result.h"

namespace tv {

class BoardLaunch {
public:
    static constexpr const char* kFirstLevel = "Level1";

    // Checks the launch options and decodes a picture file given with --image; needs nothing
    // else, so the program calls it before it opens a window. Fails with a one-line reason.
    static Status PrepareImage();
    // Unless a picture is already pending, loads the --level (or the first level) from the
    // asset folder. Fails with a one-line reason.
    static Status Prepare(const std::string& assetRoot);
    static void SetPending(BoardPicture board);
    // The prepared board, once; empty afterwards.
    static std::optional<BoardPicture> TakePending();

private:
    static std::optional<BoardPicture>& Pending();
};

}  // namespace tv
