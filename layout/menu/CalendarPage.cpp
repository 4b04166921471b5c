/*
 * Builds the daily events page: the calendar card, its pickers, the event preview and the object
 * that runs the daily events. CalendarManager, HeaderManager and BodyManager share the card's
 * object, and the builders fill in the labels, arrows, grid and templates they work on. The title,
 * grid and picker area are placed by constants derived from one another, so a change in one size
 * moves the rest. At the end the GameManager receives two callbacks, through which it reaches the
 * calendar without knowing its classes.
 */
#include "layout/menu/CalendarPage.h"

#include <string>

#include "calendar/BodyManager.h"
#include "calendar/ButtonManager.h"
#include "calendar/CalendarManager.h"
#include "calendar/DailyEvents.h"
#include "calendar/HeaderManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "layout/menu/CalendarPickers.h"
#include "layout/menu/EventPreviewCard.h"
#include "platform/Clock.h"
#include "shell/GameManager.h"

namespace tv {

namespace {

constexpr float kCardWidth = 1000;
constexpr float kCardHeight = 1240;
constexpr float kTitleHeight = 340;
constexpr Vec2 kCell{132, 116};
constexpr float kCellGap = 4;
constexpr float kMarker = 100;
// Seven cells and six gaps: 7 * 132 + 6 * 4 = 948, which leaves 26 units on both sides of the 1000
// unit card.
constexpr float kGridWidth = 7 * kCell.x + 6 * kCellGap;
constexpr float kHeadingsTop = kTitleHeight + 36;
// The headings start at 340 + 36 = 376 and are 60 high, so they end at 436, 10 above the grid's
// top at 446.
constexpr float kGridTop = kHeadingsTop + 70;
// The title's day-number tag was sized for a body text of about a fifth of this layout's.
constexpr float kTitleSizeScale = 5.2f;

// A one-line label that ignores taps, so that it cannot cover the button it lies on.
Text* Caption(GameObject* parent, const char* name, std::string_view text, float size, Color colour,
              TextAnchor align = TextAnchor::MiddleCenter) {
    Text* label = Ui::Label(parent, name, text, size, colour, align);
    label->wrap = false;
    label->raycastTarget = false;
    return label;
}

// Creates the title block and passes its two labels to the header and its two arrows to the
// calendar. Both labels start empty, as their text depends on the month shown.
void BuildTitle(GameObject* card, CalendarManager& calendar, HeaderManager& header) {
    RoundedPanel* block = Ui::Card(card, "TitleBlock", {kCardWidth, kTitleHeight}, Theme::Accent);
    block->shadowAlpha = 0;
    GameObject* b = block->gameObject();
    Ui::Pin(Ui::Rt(b), TextAnchor::UpperCenter, {0, 0}, {kCardWidth, kTitleHeight});

    Text* title =
        Ui::Label(b, "Title", "", 40, Color::FromBytes(255, 236, 232), TextAnchor::MiddleLeft);
    title->wrap = false;
    title->lineSpacing = 0.95f;
    title->raycastTarget = false;
    Ui::Pin(Ui::Rt(title->gameObject()), TextAnchor::MiddleLeft, {56, 0}, {420, 300});

    // The month and year: a pill that opens the month choice, then the year list.
    Button* custom =
        Ui::Button(b, "CustomDateButton", "", {400, 96}, {Color{1, 1, 1, 0.22f}, Theme::OnAccent});
    Ui::Pin(Ui::Rt(custom->gameObject()), TextAnchor::UpperRight, {-48, -56}, {400, 96});
    Text* title2 = Ui::Label(custom->gameObject(), "Title2", "", 42, Theme::OnAccent);
    title2->bold = true;
    title2->wrap = false;
    title2->raycastTarget = false;
    Ui::Stretch(Ui::Rt(title2->gameObject()));
    // Ui::Button brings a label of its own; it is hidden because Title2 takes its place and is the
    // one the header holds.
    if (GameObject* old = custom->gameObject()->FindChild("Label")) old->SetActive(false);
    custom->onClick.AddListener([] { CalendarManager::Call(&CalendarManager::btnCustomDate); });

    // Both arrows share this builder and differ in icon, offset and the word they send. The
    // offsets -176 and -48 are 128 apart, so the 104 unit buttons have a gap of 24.
    auto arrow = [&](const char* name, const char* icon, float x, const char* param) {
        Button* button = Ui::IconButton(b, name, icon, 104, {Theme::Card, Theme::Accent});
        Ui::Pin(Ui::Rt(button->gameObject()), TextAnchor::LowerRight, {x, 48}, {104, 104});
        // Only the pointer is captured, which is sound because the arguments are string literals
        // and live as long as the program. The instance is looked up at each press, and a press
        // does nothing while there is none.
        button->onClick.AddListener([param] {
            if (CalendarManager::Instance)
                CalendarManager::Instance->OnGoToPreviousOrNextMonthButtonClicked(param);
        });
        return button->gameObject();
    };
    calendar.LeftButton = arrow("LeftButton", "chevron_left", -176, "Prev");
    calendar.RightButton = arrow("RightButton", "chevron_right", -48, "Next");

    header.title = title;
    header.title2 = title2;
    header.sizeScale = kTitleSizeScale;
}

void BuildHeadings(GameObject* card) {
    RectTransform* row = Ui::Object(card, "WeekdayHeadings", {kGridWidth, 60});
    Ui::Pin(row, TextAnchor::UpperCenter, {0, -kHeadingsTop}, {kGridWidth, 60});
    for (int d = 0; d < 7; ++d) {
        // Kept in a local because both the object's name and the three-letter caption are read
        // from it.
        const std::string name(Clock::DayName(d));
        const bool weekend = d == 0 || d == 6;
        Text* label = Caption(row->gameObject(), name.c_str(), name.substr(0, 3),
                              Theme::CaptionSize, weekend ? Theme::Accent : Theme::InkSoft);
        label->bold = true;
        // Uses the same pitch of 136 as the grid's columns, so each heading stands over its days:
        // the last starts at 6 * 136 = 816 and ends at 948, the grid's width.
        Ui::Pin(Ui::Rt(label->gameObject()), TextAnchor::MiddleLeft,
                {float(d) * (kCell.x + kCellGap), 0}, {kCell.x, 60});
    }
}

// Makes the hidden day cell and connects its ButtonManager to the label, the two markers and the
// button, so that the manager has direct references to them.
GameObject* DayButtonTemplate(GameObject* grid) {
    RectTransform* rt = Ui::Object(grid, "DayButtonPrefab", kCell);
    GameObject* t = rt->gameObject();
    t->SetTag(ButtonManager::kTag);
    // Fully transparent, yet it makes the whole cell react to a tap and not just the round marker.
    Image* hit = Ui::Image(t, "Hit", Sprite{}, kCell, Color{1, 1, 1, 0});
    Ui::Stretch(Ui::Rt(hit->gameObject()));
    Image* today = Ui::Image(t, "ActiveMain", Sprite{}, {kMarker, kMarker}, Theme::AccentSoft);
    today->shape = Image::Shape::Circle;
    today->raycastTarget = false;
    // Created after the today marker and 12 smaller, so on a picked today a soft rim of 6 units
    // still shows around it.
    Image* picked = Ui::Image(t, "Active", Sprite{}, {kMarker - 12, kMarker - 12}, Theme::Accent);
    picked->shape = Image::Shape::Circle;
    picked->raycastTarget = false;
    Text* label = Caption(t, "Text", "", Theme::BodySize, Theme::Ink);
    label->bold = true;
    Ui::Stretch(Ui::Rt(label->gameObject()));

    auto* button = t->AddComponent<Button>();
    button->colors.disabled = Color::White();  // the gray label says it; no fading on top
    auto* manager = t->AddComponent<ButtonManager>();
    manager->label = label;
    manager->Active = picked->gameObject();
    manager->ActiveMain = today->gameObject();
    manager->button = button;
    today->gameObject()->SetActive(false);
    picked->gameObject()->SetActive(false);
    t->SetActive(false);
    return t;
}

void BuildGrid(GameObject* card, BodyManager& body) {
    // Six rows are needed at worst: a month of 31 days that starts in the last column fills 6 + 31
    // = 37 cells, more than the 35 of five rows. The height is 6 * 116 + 5 * 4 = 716, so the grid
    // ends at 1162 of the card's 1240.
    RectTransform* rt = Ui::Object(card, "DayGrid", {kGridWidth, 6 * kCell.y + 5 * kCellGap});
    Ui::Pin(rt, TextAnchor::UpperCenter, {0, -kGridTop}, {kGridWidth, 6 * kCell.y + 5 * kCellGap});
    auto* grid = rt->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = kCell;
    grid->spacing = {kCellGap, kCellGap};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 7;
    grid->childAlignment = TextAnchor::UpperLeft;

    // The templates live outside the grid, so the layout never counts them.
    RectTransform* templates = Ui::Object(card, "CalendarTemplates", kCell);
    templates->gameObject()->SetActive(false);
    body.DayButtonPrefab = DayButtonTemplate(templates->gameObject());
    // A bare rectangle of cell size that draws nothing and takes no taps.
    body.PlaceholderPrefab =
        Ui::Object(templates->gameObject(), "Placeholder", kCell)->gameObject();
    body.Grid = rt->gameObject();
}

}  // namespace

void CalendarPage::Build(GameObject* page, GameManager& manager) {
    // The slot is 48 taller than the card, and the card is pinned to its bottom, so the extra
    // height becomes space above the card.
    RectTransform* slot = Ui::Object(page, "CalendarSlot", {1080, kCardHeight + 48});
    Ui::PreferSize(slot->gameObject(), {-1, kCardHeight + 48});
    RoundedPanel* card = Ui::Card(slot->gameObject(), "Calendar", {kCardWidth, kCardHeight});
    GameObject* c = card->gameObject();
    Ui::Pin(Ui::Rt(c), TextAnchor::LowerCenter, {0, 0}, {kCardWidth, kCardHeight});

    // All three components are added before the builders run, because those write straight into
    // their fields.
    auto* calendar = c->AddComponent<CalendarManager>();
    auto* header = c->AddComponent<HeaderManager>();
    auto* body = c->AddComponent<BodyManager>();
    calendar->headerManager = header;
    calendar->bodyManager = body;
    BuildTitle(c, *calendar, *header);
    BuildHeadings(c);
    BuildGrid(c, *body);

    // Covers the card below the title, 1240 - 340 = 900 units, so the title block stays in reach
    // while a picker is open. It is created after the headings and the grid so that it lies over
    // them.
    RectTransform* area = Ui::Object(c, "PickerArea", {kCardWidth, kCardHeight - kTitleHeight});
    Ui::Pin(area, TextAnchor::LowerCenter, {0, 0}, {kCardWidth, kCardHeight - kTitleHeight});
    CalendarPickers::Build(area->gameObject(), *calendar);

    EventPreviewCard::Build(page, manager);
    // On an object of its own, always active: the capture refreshes the preview while the
    // menu is still hidden, and a hidden object runs no sequences.
    page->GetWorld().Create("DailyEvents")->AddComponent<DailyEvents>();

    // The callbacks capture nothing and go through the static Call functions, so they hold no
    // pointer to the components built here.
    manager.resetCalendar = [] { CalendarManager::Call(&CalendarManager::btnReset); };
    manager.refreshDailyEvent = [](const std::string& level) {
        DailyEvents::Call(&DailyEvents::GetDailyEventImage, level);
    };
}

}  // namespace tv
