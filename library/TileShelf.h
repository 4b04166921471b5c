#pragma once
// TileShelf: a list of level buttons (a grid of the menu) that keeps the parts of its buttons
// only on screen and near it, once it holds more than wholeListLimit of them. A button far
// from the screen keeps its name, its place in the list, its level (OpenLevel) and a record of
// what it shows (TileLook); its parts are copied from the level button template again when it
// comes near. So start-up, memory and each frame's walks over the menu follow what the screen
// shows, not the size of the library, while every rule that finds a button by its level's name
// still finds it.
//
// Near: within one screen of the list's visible part; a button goes back on the shelf beyond
// two screens, so a list resting at one place does not churn. The place of a button is worked
// out from the grid's cell size, spacing and columns and its index among the shown buttons, so
// it holds before the list's layout has run. A moving list visits only the rows near the
// screen and the buttons it keeps whole (kept in row order), not every button, while its grid
// can say which button is where (LayoutGroup::PlacedChildren); otherwise it walks them all.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"

namespace tv {

class GameObject;

class TileShelf : public BehaviourT<TileShelf> {
public:
    // Lists of at most this many buttons keep every part: up to a thousand tiles the menu
    // meets its start, memory and frame targets whole, and making parts again as the list
    // scrolls would cost a scroll frame more than it saves. Tests lower it.
    static int wholeListLimit;

    void OnEnable() override {
        lastTop_ = kUnknown;
        wholeKnown_ = false;
    }
    void Update() override;

    // Puts the button's parts away, keeping what they show; nothing for a button without them.
    static void Shelve(GameObject* button);
    // Makes the button's parts again from the template, showing what the record says.
    static void Unshelve(GameObject* button);
    static bool Shelved(const GameObject* button);

private:
    static constexpr float kUnknown = -1e30f;
    struct Whole {
        std::size_t index;  // among the grid's placed children
        GameObject* button;
    };
    // Where the list's rows stand this frame, in world units.
    struct Rows {
        float top, scale, step, cell, padTop;
        int columns;
        float RowTop(std::size_t row) const { return top - (padTop + float(row) * step) * scale; }
    };
    static void MakeParts(GameObject* button);
    void UnshelveAll();
    // Every button: the ones near [nearLow, nearHigh] get their parts, the ones beyond
    // [farLow, farHigh] lose them.
    void WalkAll(const Rows& rows, float nearLow, float nearHigh, float farLow, float farHigh);
    // Only the rows near and the buttons kept whole; false when the grid's list of its
    // children is not current or no longer holds a whole button where it was.
    bool WalkNear(const Rows& rows, float nearLow, float nearHigh, float farLow, float farHigh);
    float lastTop_ = kUnknown;
    std::size_t lastCount_ = 0;
    std::vector<Whole> whole_;  // the buttons with parts, in row order
    bool wholeKnown_ = false;   // false: a button may have got its parts from elsewhere
};

}  // namespace tv
