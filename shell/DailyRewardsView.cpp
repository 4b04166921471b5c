/*
 * Draws the daily-rewards panel from the book's status and passes claims back to it. Refresh is
 * the one place that paints; Update calls it when the date text changes, and Claim calls it
 * whether or not the claim succeeded. The view keeps only the date it last drew, so the rewards
 * state stays in the book.
 */
#include "shell/DailyRewardsView.h"

#include "common/Messages.h"
#include "common/SoundFX.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "platform/Analytics.h"
#include "shell/DailyRewardsBook.h"

namespace tv {

namespace {

using Book = DailyRewardsBook;

constexpr Color kClaimedTile = Theme::AccentSoft;
constexpr Color kTodayTile = Theme::Accent;
constexpr Color kLaterTile = Theme::Divider;

}  // namespace

std::string DailyRewardsView::StreakLine(int streak) {
    return "Streak: " + std::to_string(streak) + (streak == 1 ? " day" : " days");
}

std::string DailyRewardsView::ChargesLine() {
    std::string line = "Your charges:";
    const char* sep = " ";
    for (Book::Power p :
         {Book::Power::Explosion, Book::Power::Magic, Book::Power::Auto, Book::Power::Timer}) {
        line += sep + std::string(Book::PowerName(p)) + " " + std::to_string(Book::Charges(p));
        sep = ", ";
    }
    return line;
}

void DailyRewardsView::Update() {
    // The date is asked once a frame only while the panel is open, which is when it matters.
    if (Book::DateText(Clock::Now()) != shownDate_) Refresh();
}

void DailyRewardsView::Refresh() {
    const DateTime today = Clock::Now();
    // The date and the status come from one clock reading, so midnight passing in between cannot
    // pair a new date with an old status.
    shownDate_ = Book::DateText(today);
    const Book::Status s = Book::StatusOn(today);
    for (int i = 0; i < int(days.size()); ++i) {
        // With a streak of 9 last claimed yesterday, claimedInWeek and day are both 2: tiles 0 and
        // 1 are claimed and tile 2 is next.
        const bool claimed = i < s.claimedInWeek;
        // Once today's is claimed, day already points at tomorrow's tile; testing claimable keeps
        // that tile from being highlighted early.
        const bool next = i == s.day && s.claimable;
        if (Image* bg = days[i].background.Get())
            bg->color = claimed ? kClaimedTile : next ? kTodayTile : kLaterTile;
        SetShown(days[i].claimedMark, claimed);
        for (const Ref<Text>& label : {days[i].title, days[i].amount})
            if (Text* t = label.Get()) t->color = next ? Theme::OnAccent : Theme::Ink;
    }
    if (Button* b = ClaimButton.Get()) b->interactable = s.claimable;
    if (Text* t = ClaimLabel.Get())
        t->text = s.claimable ? Messages::Translate("Claim day") + " " + std::to_string(s.day + 1)
                              : Messages::Translate("Come back tomorrow");
    if (Text* t = StreakText.Get()) t->text = StreakLine(s.streak);
    if (Text* t = ChargesText.Get()) t->text = ChargesLine();
}

void DailyRewardsView::Claim() {
    // The book checks the date again, so the button's state alone does not decide; a negative day
    // means nothing was stored.
    const int day = Book::Claim(Clock::Now());
    if (day < 0) {
        // A panel drawn before midnight of the day it was claimed on another screen.
        SoundFX::Click();
        Refresh();
        return;
    }
    SoundFX::Play(&SoundFX::playDailyRewardsClaim);
    Analytics::Event("Daily_Reward_Claimed", "type", "Day_" + std::to_string(day + 1));
    Refresh();
}

void DailyRewardsView::Close() {
    SoundFX::Click();
    // The panel's canvas is its parent: the panel came with one of its own.
    if (GameObject* canvas = gameObject()->Parent()) canvas->SetActive(false);
}

}  // namespace tv
