/*
 * Rebuilds a month's grid: the old cells are retired, then new ones are made in the order leading
 * blanks, numbered days, trailing blanks. MonthGrid supplies the counts, and each day button
 * receives its number as text along with the click handler. The cells list remembers what was
 * made, so the next call can remove it.
 */
#include "calendar/BodyManager.h"

#include <string>

#include "calendar/MonthGrid.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace tv {

void BodyManager::Initialize(int year, int month, ButtonManager::ClickHandler clickEventHandler) {
    World& world = gameObject()->GetWorld();
    GameObject* grid = Grid ? Grid.Get() : gameObject();
    for (const ObjRef& cell : cells)
        if (GameObject* c = cell.Get(); c && c->Parent()) {
            // Out of the layout at once; destroyed after the frame, since the click that led
            // here may still be running on one of them.
            c->SetActive(false);
            world.Destroy(c);
        }
    // This also lets go of a button that was detached from the grid, so later rebuilds do not
    // touch it.
    cells.clear();

    const MonthGrid shape = MonthGrid::Of(year, month);
    cells.reserve(shape.cells);
    auto blank = [&] {
        if (GameObject* p = PlaceholderPrefab.Get()) {
            GameObject* cell = world.Instantiate(p, grid);
            cell->SetActive(true);
            cells.emplace_back(cell);
        }
    };
    for (int i = 0; i < shape.offset; ++i) blank();
    if (GameObject* prefab = DayButtonPrefab.Get()) {
        for (int day = 1; day <= shape.days; ++day) {
            GameObject* cell = world.Instantiate(prefab, grid);
            cell->SetActive(true);
            cells.emplace_back(cell);
            if (auto* manager = cell->GetComponent<ButtonManager>())
                manager->Initialize(std::to_string(day), clickEventHandler);
        }
    }
    for (int i = 0; i < shape.Trailing(); ++i) blank();
}

}  // namespace tv
