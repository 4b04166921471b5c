#pragma once
// The menu's buttons of a downloaded level, made when the catalogue hands over the level's
// picture: the all-levels button, which shows the level's state as every level button does; a
// level in progress also gets its My Work copy, a completed one its copy in My Work's completed
// list, and a level never started is marked new and heads the new-levels list. The catalogue
// outlives the main screen, so these are plain functions that find the menu of the screen
// that lives now.
#include <string>

#include "platform/Bitmap.h"

namespace tv {

class ServerLevelButtons {
public:
    // One button and its copies; nothing without a menu, or when the level has one already
    // (a download that ends after a reload's read). `layOut`: lay the list out at once, rather
    // than once after a batch.
    static void Make(const std::string& levelName, const std::string& category, Bitmap picture,
                     bool layOut);
    static void LayOutTheList();
};

}  // namespace tv
