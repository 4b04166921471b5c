#pragma once
// One level on its way from a tap to the board: made once where the level is chosen (a level
// button, a daily event, the command line) and handed down to the board's build, so nothing
// later reads the level back from object names or the interface's selection.
#include <string>

#include "common/LevelKind.h"
#include "platform/Bitmap.h"

namespace tv {

struct LevelSession {
    std::string name;         // the level name: every per-level key and file starts with it
    Bitmap picture;           // the board is built from it; moved along, never copied
    std::string category;     // the category it was opened from; empty outside the categories
    bool fromMyWork = false;  // tapped in My Work's in-progress list (the start is counted apart)

    LevelKind Kind() const { return LevelKind(name); }
};

}  // namespace tv
