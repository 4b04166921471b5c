// The calendar's navigation: the arrows, the title that opens the month choice and then the
// year list, and the month and year buttons.
#include "calendar/CalendarManager.h"
#include "calendar/YearSelector.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace tv {

// Steps the target by one month, or by twelve while the month panel is shown, and redraws. A param
// other than "Prev" counts as forward.
void CalendarManager::OnGoToPreviousOrNextMonthButtonClicked(const std::string& param) {
    // Below the first event year the arrows do nothing, so a single step back can reach at most
    // the year just before it.
    if (targetDateTime.year < kFirstEventYear) return;
    const bool byYear = IsShown(MonthSelectionPanel);
    const bool back = param == "Prev";
    const int months = (back ? -1 : 1) * (byYear ? 12 : 1);
    targetDateTime = Clock::AddMonths(targetDateTime, months);
    RefreshTarget();
    // A step back over the limit is undone by a second date and redraw. From January of
    // kFirstEventYear one month back gives December of the year before, which returns to January.
    // In steps of a year the month is kept instead.
    if (back && targetDateTime.year == kFirstEventYear - 1) {
        const int month = byYear ? targetDateTime.month : 1;
        targetDateTime = Date(kFirstEventYear, month, targetDateTime.day);
        cultureInfo = "en-US";
        RefreshTarget();
    }
}

// The first press opens the month panel. A press while it is open goes on to the year list, which
// takes the arrows away until btnSelectYear brings them back.
void CalendarManager::btnCustomDate() {
    if (!IsShown(MonthSelectionPanel)) {
        SetShown(MonthSelectionPanel, true);
        RefreshTarget();
        return;
    }
    ShowArrows(false);
    SetShown(YearPanel, true);
    RefreshTarget();
    FillYearList();
}

void CalendarManager::ClearYearList() {
    GameObject* list = YearContentPanel.Get();
    if (!list) return;
    World& world = list->GetWorld();
    // After the frame: the click of one of them may be what empties the list.
    for (GameObject* entry : list->Children()) {
        // Destruction is deferred, so the old entries are hidden now. Otherwise they would show
        // beside the new ones FillYearList adds in the same frame.
        entry->SetActive(false);
        world.Destroy(entry);
    }
}

void CalendarManager::FillYearList() {
    ClearYearList();
    GameObject* list = YearContentPanel.Get();
    GameObject* prefab = YearButtonPrefab.Get();
    if (!list || !prefab) return;
    World& world = list->GetWorld();
    const int thisYear = Clock::Now().year;
    // Only the years that can be picked: a year before the first events would be a row the
    // player cannot use.
    for (int year = kFirstEventYear; year <= thisYear; ++year) {
        GameObject* entry = world.Instantiate(prefab, list);
        entry->SetActive(true);
        entry->SetLocalScale({1, 1, 1});
        entry->SetAsFirstSibling();  // each later year goes on top: newest first
        auto* selector = entry->GetComponent<YearSelector>();
        if (!selector) continue;
        if (Text* label = selector->YearText.Get()) {
            label->text = std::to_string(year);
            label->color.a = 1;
        }
        if (auto* button = entry->GetComponent<Button>()) button->interactable = true;
    }
}

void CalendarManager::btnSelectMonth(int MonthID) {
    targetDateTime = Date(targetDateTime.year, MonthID, targetDateTime.day);
    cultureInfo = "en-US";
    SetShown(MonthSelectionPanel, false);
    RefreshTarget();
}

// Leaves the month panel as it is, so after a year picked from the list the player is back at the
// month choice.
void CalendarManager::btnSelectYear(int YearID) {
    targetDateTime = Date(YearID, targetDateTime.month, targetDateTime.day);
    cultureInfo = "en-US";
    SetShown(YearPanel, false);
    ShowArrows(true);
    RefreshTarget();
    ClearYearList();
}

void CalendarManager::ClosePicker() {
    if (IsShown(YearPanel)) {
        SetShown(YearPanel, false);
        ShowArrows(true);
        ClearYearList();
    } else {
        SetShown(MonthSelectionPanel, false);
    }
    RefreshTarget();
}

}  // namespace tv
