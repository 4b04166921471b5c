/*
 * Lays out the calendar's month and year sheets over the given area and hands their objects to the
 * CalendarManager. Each sheet is created hidden at full area size. The month sheet is complete
 * once built, while the year sheet holds a heading, an empty scrolling list and one hidden button
 * that serves as the pattern for year entries. Taps go to the manager for months and to the tapped
 * button's own YearSelector for years.
 */
#include "layout/menu/CalendarPickers.h"

#include <string>

#include "calendar/CalendarManager.h"
#include "calendar/YearSelector.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedPanel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "platform/Clock.h"

namespace tv {

namespace {

constexpr Vec2 kMonthButton{280, 150};
constexpr Vec2 kYearButton{760, 112};
// The years before the first events: listed, not clickable.
constexpr float kFadedAlpha = 0.3f;

// The 100 x 100 size is only a starting value, since Stretch then makes the sheet cover the area.
// It is returned hidden, so children are added to an inactive object.
GameObject* Sheet(GameObject* area, const char* name) {
    RoundedPanel* sheet = Ui::Card(area, name, {100, 100}, Theme::Card, Theme::CardRadius);
    sheet->shadowAlpha = 0;
    Ui::Stretch(Ui::Rt(sheet->gameObject()));
    sheet->gameObject()->SetActive(false);
    return sheet->gameObject();
}

void BuildMonths(GameObject* area, CalendarManager& calendar) {
    GameObject* sheet = Sheet(area, "MonthSelectionPanel");
    // Three columns of 280 with two gaps of 32 give a width of 904. Twelve months make four rows,
    // 4 * 150 + 3 * 40 = 720 high, which fits the 800 and is centred in it.
    RectTransform* rt = Ui::Object(sheet, "Months", {3 * kMonthButton.x + 2 * 32, 800});
    Ui::Pin(rt, TextAnchor::MiddleCenter, {0, 0}, {3 * kMonthButton.x + 2 * 32, 800});
    auto* grid = rt->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = kMonthButton;
    grid->spacing = {32, 40};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    grid->childAlignment = TextAnchor::MiddleCenter;
    for (int month = 1; month <= 12; ++month) {
        Button* button = Ui::Button(rt->gameObject(), "Month" + std::to_string(month),
                                    Clock::MonthAbbreviation(month), kMonthButton, Ui::Secondary);
        // The month is captured by value, so each button keeps its own number from 1 to 12 after
        // the loop variable has moved on.
        button->onClick.AddListener(
            [month] { CalendarManager::Call(&CalendarManager::btnSelectMonth, month); });
    }
    calendar.MonthSelectionPanel = sheet;
}

GameObject* YearButtonTemplate(GameObject* parent) {
    Button* button = Ui::Button(parent, "YearButtonPrefab", "2022", kYearButton, Ui::Secondary);
    GameObject* t = button->gameObject();
    Ui::PreferSize(t, kYearButton);
    button->interactable = false;
    button->colors.disabled = Color::White();  // the faded label says it
    auto* selector = t->AddComponent<YearSelector>();
    // The label is found by its object name. If no child has that name, YearText stays unset and
    // the text keeps its full opacity.
    if (GameObject* label = t->FindChild("Label")) {
        selector->YearText = label->GetComponent<Text>();
        if (Text* text = selector->YearText.Get()) text->color.a = kFadedAlpha;
    }
    // Each copy answers for itself: the pressed control is the copy that was tapped.
    button->onClick.AddListener([] {
        if (GameObject* pressed = EventSystem::Current().currentSelectedGameObject())
            if (auto* s = pressed->GetComponent<YearSelector>()) s->SelectYear();
    });
    t->SetActive(false);
    return t;
}

void BuildYears(GameObject* area, CalendarManager& calendar) {
    GameObject* sheet = Sheet(area, "YearPanel");
    Text* heading = Ui::Label(sheet, "Heading", "Choose a year", Theme::BodySize, Theme::InkSoft);
    heading->wrap = false;
    Ui::Pin(Ui::Rt(heading->gameObject()), TextAnchor::UpperCenter, {0, -36}, {800, 70});
    Ui::ScrollParts list = Ui::ScrollView(sheet, "YearList", false, true);
    // The list starts 130 below the sheet's top, clear of the heading, which takes up 36 to 106.
    // The last inset leaves 40 free at the bottom.
    Ui::Stretch(Ui::Rt(list.object), {0, 0, 130, 40});
    auto* column = list.content->gameObject()->GetComponent<VerticalLayoutGroup>();
    column->spacing = 20;
    column->childAlignment = TextAnchor::UpperCenter;
    // The column only places its entries. With size control off, each keeps its own 760 x 112.
    column->childControlWidth = column->childControlHeight = false;
    calendar.YearContentPanel = list.content->gameObject();
    calendar.YearPanel = sheet;
    // The template hangs under the sheet and not under the list's content, so the column never
    // counts it as an entry.
    calendar.YearButtonPrefab = YearButtonTemplate(sheet);
}

}  // namespace

void CalendarPickers::Build(GameObject* area, CalendarManager& calendar) {
    BuildMonths(area, calendar);
    BuildYears(area, calendar);
}

}  // namespace tv
