#pragma once
// The menu's buttons of a downloaded level, made when the catalogue hands over the level's
// picture: the all-levels button, which shows the level's state as every level button does; a
// level in progress also gets its My Work copy, a completed one its copy in My Work's completed
// list, and a level never started is marked new and heads the new-levels list. The catalogue
// outlives the main screen, so these are plain functions that find the menu of the screen
// that lives now.
//
// A catalogue that takes the all-levels list past TileShelf::wholeListLimit makes its buttons
// already shelved (TileLook): no parts, no decoded picture, the picture read from the data
// directory only when the tile comes near the screen or its board is built, a thumbnail named
// instead of decoded. Smaller catalogues make every button whole, as they always did.
#include <cstddef>
#include <string>

#include "online/LevelsData.h"
#include "platform/Bitmap.h"

namespace tv {

class ServerLevelButtons {
public:
    // A read is about to hand over `levels` levels: whether their buttons start shelved.
    static void Begin(std::size_t levels);
    // One button and its copies; nothing without a menu, or when the level has one already
    // (a download that ends after a reload's read). `picture`: the decoded picture, or empty
    // to read it from the data directory (now for a whole button, on demand for a shelved
    // one). `layOut`: the list is to be laid out again (at most once a frame, by
    // LayOutIfPending), rather than once after a batch.
    static void Make(const LevelsData& entry, Bitmap picture, bool layOut);
    // Lays the all-levels list out once if buttons came since: a catalogue of thousands whose
    // downloads finish one by one would otherwise lay out the whole list after each.
    static void LayOutIfPending();
    static void LayOutTheList();
    // The end of a read's batch: the list laid out once.
    static void End();
    // A level whose picture turned out unreadable when it was first needed leaves the menu:
    // every button of it goes at the end of the frame, and its category counts it no more.
    static void Withdraw(const std::string& levelName, const std::string& reason);
};

}  // namespace tv
