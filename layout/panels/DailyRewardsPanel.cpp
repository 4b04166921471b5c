/*
 * Lays out the daily-rewards card once, at fixed positions, and leaves whatever changes with the
 * player's progress to DailyRewardsView. The tiles are filled from the reward week, and their
 * changing parts go to the view in day order, followed by the streak and charges texts and the
 * claim button. Taps come back the other way, through a handle to the view that is checked on each
 * press. The finished canvas is hidden, stored in the game manager and returned.
 */
#include "layout/panels/DailyRewardsPanel.h"

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Image.h"
#include "engine/ui/ModalPanel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "layout/panels/PanelPopIn.h"
#include "shell/DailyRewardsBook.h"
#include "shell/DailyRewardsView.h"
#include "shell/GameManager.h"

namespace tv {

namespace {

using Book = DailyRewardsBook;

constexpr Color kDim{0.12f, 0.09f, 0.1f, 0.45f};
constexpr Vec2 kCard{960, 1360};
// Four tiles and three gaps take 4 * 196 + 3 * 24 = 856 of the card's 960 units, which leaves 52
// at each side. A wider tile or gap has to fit the same sum.
constexpr Vec2 kTile{196, 250};
constexpr float kGap = 24;

// Puts a button on the object so that a tap ends there. The press shows nothing, since the scale
// stays 1 and the pressed colour equals the normal one. The caller may add a listener to the
// returned button; without one the tap just stops.
Button* SwallowTaps(GameObject* o) {
    auto* b = o->AddComponent<Button>();
    b->pressedScale = 1;
    b->colors.pressed = b->colors.normal;
    return b;
}

// The power drawer's icons and tints, so a charge looks like the power it is for.
struct PowerLook {
    const char* icon;
    Color tint;
};
PowerLook LookOf(Book::Power p) {
    switch (p) {
        case Book::Power::Explosion:
            return {"auto_awesome", Theme::Accent};
        case Book::Power::Magic:
            return {"format_color_fill", Color::FromBytes(150, 105, 220)};
        case Book::Power::Auto:
            return {"brush", Color::FromBytes(38, 166, 154)};
        case Book::Power::Timer:
            return {"timer", Color::FromBytes(66, 133, 244)};
    }
    // Reached by a value that matches no case above, so the function returns a look on every path.
    return {"star", Theme::Accent};
}

// `day` counts from zero and indexes the reward week as it is, while the object's name and the
// title show day + 1. The tile and all it holds take no raycasts, so a tap on them lands on the
// card's button behind.
DailyRewardsView::DayTile Tile(GameObject* card, int day, Vec2 at) {
    RoundedPanel* tile = Ui::Card(card, "Day" + std::to_string(day + 1), kTile, Theme::Divider, 28);
    tile->shadowAlpha = 0;
    tile->raycastTarget = false;
    Ui::Pin(Ui::Rt(tile->gameObject()), TextAnchor::UpperCenter, at, kTile);
    GameObject* t = tile->gameObject();
    Text* title =
        Ui::Label(t, "Title", "Day " + std::to_string(day + 1), Theme::CaptionSize, Theme::Ink);
    title->bold = true;
    title->raycastTarget = false;
    Ui::Pin(Ui::Rt(title->gameObject()), TextAnchor::UpperCenter, {0, -16}, {kTile.x, 56});

    const Book::Reward reward = Book::Week()[day];
    const PowerLook look = LookOf(reward.power);
    RectTransform* chipRt = Ui::Object(t, "Chip", {100, 100});
    Ui::Pin(chipRt, TextAnchor::MiddleCenter, {0, -6}, {100, 100});
    auto* chip = chipRt->gameObject()->AddComponent<Image>();
    chip->shape = Image::Shape::Circle;
    chip->color = look.tint;
    chip->raycastTarget = false;
    Ui::Icon(chip->gameObject(), "Icon", look.icon, 60, Theme::OnAccent)->raycastTarget = false;
    // Appended rather than "x" + string: GCC 12's release build misreads that as an overlap.
    std::string times = "x";
    times += std::to_string(reward.charges);
    Text* amount = Ui::Label(t, "Amount", times, Theme::CaptionSize, Theme::Ink);
    amount->bold = true;
    amount->raycastTarget = false;
    Ui::Pin(Ui::Rt(amount->gameObject()), TextAnchor::LowerCenter, {0, 10}, {kTile.x, 56});

    Icon* check = Ui::Icon(t, "Claimed", "check_circle", 72, Theme::Success);
    check->raycastTarget = false;
    // On the chip's corner, clear of the day's title.
    Ui::Pin(Ui::Rt(check->gameObject()), TextAnchor::MiddleCenter, {44, -44}, {72, 72});
    // Hidden until the view switches it on, which is why the view is given the object and not the
    // icon.
    check->gameObject()->SetActive(false);

    // The chip and its icon are left out: their look follows from the reward alone, not from what
    // has been claimed.
    DailyRewardsView::DayTile parts;
    parts.background = tile;
    parts.claimedMark = check->gameObject();
    parts.title = title;
    parts.amount = amount;
    return parts;
}

void Heading(GameObject* card) {
    Icon* badge = Ui::Icon(card, "Icon", "emoji_events", 100, Theme::Accent);
    Ui::Pin(Ui::Rt(badge->gameObject()), TextAnchor::UpperCenter, {0, -50}, {140, 140});
    Text* title = Ui::Label(card, "Title", "Daily rewards", Theme::TitleSize, Theme::Ink);
    title->bold = true;
    Ui::Pin(Ui::Rt(title->gameObject()), TextAnchor::UpperCenter, {0, -190}, {800, 90});
    Text* hint = Ui::Label(card, "Hint", "Claim once a day. Miss a day and the week starts again.",
                           Theme::CaptionSize, Theme::InkSoft, TextAnchor::UpperCenter);
    hint->raycastTarget = false;
    Ui::Pin(Ui::Rt(hint->gameObject()), TextAnchor::UpperCenter, {0, -290}, {840, 100});
}

// Four days on the first row, three centred on the second.
void Days(GameObject* card, DailyRewardsView& view) {
    const float top = -400;
    for (int day = 0; day < Book::kDays; ++day) {
        // The split fits seven days. An eighth would get column 3 in a row still centred for
        // three, so x = 440, and its tile would run past the card's edge at 480.
        const int row = day < 4 ? 0 : 1;
        const int inRow = row == 0 ? 4 : 3;
        const int col = row == 0 ? day : day - 4;
        // Columns are spread around zero, 220 apart. Day 0 is column 0 of 4, so x = -1.5 * 220 =
        // -330; day 4 is column 0 of 3, so x = -220, and its y is -400 - 274 = -674.
        const float x = (col - (inRow - 1) * 0.5f) * (kTile.x + kGap);
        // Pushed in day order, so an index into view.days is the day counted from zero.
        view.days.push_back(Tile(card, day, {x, top - row * (kTile.y + kGap)}));
    }
}

}  // namespace

GameObject* DailyRewardsPanel::Build(World& world, GameManager& manager) {
    GameObject* canvas = Ui::Canvas(world, "DailyRewardsCanvas", kSortingOrder)->gameObject();
    GameObject* panel = Ui::Panel(canvas, "DailyRewardsPanel", kDim)->gameObject();
    // Added before the card is built, because Days fills the view's list and the callbacks below
    // need a handle to it.
    auto* view = panel->AddComponent<DailyRewardsView>();
    // The controls reach the view by handle, as every reference kept past a call does.
    Ref<DailyRewardsView> self(view);
    auto close = [self] {
        if (DailyRewardsView* v = self.Get()) v->Close();
    };
    SwallowTaps(panel)->onClick.AddListener(close);

    RoundedPanel* card = Ui::Card(panel, "Card", kCard);
    card->shadowAlpha = Theme::CardShadowAlpha * 2;
    GameObject* c = card->gameObject();
    // No listener here: a tap on the card must neither close the panel nor fall through to the
    // backdrop, whose button does close it.
    SwallowTaps(c);
    Heading(c);
    Days(c, *view);

    // Empty for now, like the charges text and the claim caption, which the view writes. The
    // second row of tiles ends at -674 - 250 = -924, just above this text.
    Text* streak = Ui::Label(c, "Streak", "", Theme::BodySize, Theme::Ink);
    streak->bold = true;
    Ui::Pin(Ui::Rt(streak->gameObject()), TextAnchor::UpperCenter, {0, -930}, {840, 70});
    view->StreakText = streak;
    Text* charges = Ui::Label(c, "Charges", "", Theme::CaptionSize, Theme::InkSoft);
    Ui::Pin(Ui::Rt(charges->gameObject()), TextAnchor::UpperCenter, {0, -996}, {880, 60});
    view->ChargesText = charges;

    Button* claim = Ui::Button(c, "ClaimButton", "", {640, Theme::ButtonHeight});
    Ui::Pin(Ui::Rt(claim->gameObject()), TextAnchor::LowerCenter, {0, 176},
            {640, Theme::ButtonHeight});
    claim->onClick.AddListener([self] {
        if (DailyRewardsView* v = self.Get()) v->Claim();
    });
    view->ClaimButton = claim;
    // The caption is looked up by name, so this relies on Ui::Button calling its text child
    // "Label".
    view->ClaimLabel = claim->gameObject()->FindChild("Label")->GetComponent<Text>();
    Button* closeButton =
        Ui::Button(c, "CloseButton", "Close", {640, Theme::ButtonHeight}, Ui::Plain);
    Ui::Pin(Ui::Rt(closeButton->gameObject()), TextAnchor::LowerCenter, {0, 40},
            {640, Theme::ButtonHeight});
    closeButton->onClick.AddListener(close);

    c->AddComponent<PanelPopIn>();
    panel->AddComponent<ModalPanel>();
    // The canvas is switched off, not the panel inside it, so showing the panel means activating
    // the canvas.
    canvas->SetActive(false);
    manager.DailyRewardsPanel = canvas;
    return canvas;
}

}  // namespace tv
