#pragma once
// The menu's buttons of a downloaded level, made when the catalogue hands over the level's
// picture: the all-levels button, which shows the level's state as every level button does; a
// level in progress also gets its My Work copy, a completed one its copy in My Work's completed
// list, and a level never started is marked new and heads the new-levels list. The catalogue
// outlives the main screen, so these are plain functions that find the menu of the screen
// that lives now.
#include <string>

#include "online/LevelsData.h"
#include "platform/Bitmap.h"

namespace tv {

class ServerLevelButtons {
public:
    // One button and its copies; nothing without a menu, or when the level has one already
    // (a download that ends after a reload's read). `layOut`: the list is to be laid out again
    // (at most once a frame, by LayOutIfPending), rather than once after a batch.
    static void Make(const LevelsData& entry, Bitmap picture, bool layOut);
    // Lays the all-levels list out once if buttons came since: a catalogue of thousands whose
    // downloads finish one by one would otherwise lay out the whole list after each.
    static void LayOutIfPending();
    static void LayOutTheList();
};

}  // namespace tv
