#pragma once
// The calendar's day grid: blank cells before the 1st, one day button per day, blank cells to
// the end of the last week (see MonthGrid). Initialize builds the grid again from the two
// templates; a day button that the player clicked has been detached from the grid and is
// spared, since the level flow destroys it later.
#include <vector>

#include "calendar/ButtonManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace tv {

class BodyManager : public BehaviourT<BodyManager> {
public:
    ObjRef DayButtonPrefab;    // with a ButtonManager and the tag "EventButton"
    ObjRef PlaceholderPrefab;  // a blank cell
    ObjRef Grid;               // the cells' parent; this object when unset
    std::vector<ObjRef> cells;

    void Initialize(int year, int month, ButtonManager::ClickHandler clickEventHandler);
};

}  // namespace tv
