#pragma once
// A level button: the tappable tile of one level in the menus. Several clones of one level exist
// at once (all levels, its category page, new levels, My Work), all named after the level, so
// the level's name is the button's object name. Its parts are listed in LevelButtonView.h.
//
// Three display states, read from the level's keys:
//   not started  the level's own picture in gray, 300 x 300; no gauge, no mark
//   in progress  the thumbnail in colour (400 x 400 for a downloaded level); the gauge
//   completed    the level's own picture in colour, 300 x 300; the completion mark
//
// The waiting animation: a button with startAnim shows "WaitingImage" instead of "Image" for
// 1.5 to 2.5 s of real time when it is first shown, and cannot be opened meanwhile. Hiding the
// button ends it for good.
//
// Registering with a category, before the button's first frame (InitData): the first button of
// a category makes the category's tile and page; every button of the category then puts a copy
// of itself on that page and counts itself on the tile. The copy, and every later copy of a
// button (My Work, new levels), registers too and stops at the page that already lists it, so
// each level is counted once per category.
#include <string>

#include "engine/core/Behaviour.h"
#include "platform/Bitmap.h"

namespace tv {

class CategoryPages;

class OpenLevel : public BehaviourT<OpenLevel> {
public:
    static constexpr float kPictureSide = 300;    // not started or completed
    static constexpr float kThumbnailSide = 400;  // a downloaded level's thumbnail
    static constexpr float kWaitShortest = 1.5f;  // seconds of real time, both included
    static constexpr float kWaitLongest = 2.5f;

    Bitmap tex;  // the level's own picture: the board is built from it
    // Where tex is read from when it is empty (a level of a large library, shipped or
    // downloaded, decodes its picture only when it is shown or opened, and lets it go again far
    // from the screen).
    std::string picturePath;
    std::string Category;  // empty for levels outside the categories
    bool startAnim = false;

    // tex, read from picturePath first when it is empty; empty when it cannot be read.
    const Bitmap& Picture();
    // Registers the button with its category (see above); nothing without the catalogue.
    void InitData();
    // Brings the display to the stored state of `levelName`.
    void UpdateMe(const std::string& levelName);
    // A tap: opens the level unless another one is opening or open, or the button waits.
    void StartLevel();
    Task showProgressAnim();

    void Awake() override { SetReceivesUpdate(false); }
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowWaiting(bool waiting);
    // The category's tile and page, cloned from the category templates; the page goes under
    // the menu.
    void MakeCategory(const CategoryPages& categories, GameObject* menu);
    void ShowCompleted(const std::string& levelName);
    void ShowInProgress(const std::string& levelName);
    void ShowNotStarted(const std::string& levelName);
};

}  // namespace tv
