/*
 * Builds the daily picture card inside a fixed-height slot on the page. The frame stacks the
 * picture, the download spinner and an info text in one place, and the progress ring and completed
 * mark likewise share the card's upper right corner. Apart from the info text, which starts empty,
 * these pieces begin hidden, as do the share buttons and the play button, so a fresh card shows
 * little more than its heading and an empty frame. The main card, picture, spinner, info text and
 * play button are then stored in the GameManager to be switched later.
 */
#include "layout/menu/EventPreviewCard.h"

#include "calendar/DailyEvents.h"
#include "calendar/DownloadSpinner.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "layout/LayoutSprites.h"
#include "layout/menu/MenuStyle.h"
#include "layout/panels/ShareButtons.h"
#include "shell/GameManager.h"

namespace tv {

namespace {

constexpr float kCardWidth = 1000;
constexpr float kCardHeight = 900;
// 430 less 370 leaves a margin of 30 on each side of the capture.
constexpr float kFrame = 430;  // holds the 370-unit capture with a margin
constexpr float kRing = 150;

// Builds two alternatives for the same 150 x 150 corner: the ring with its percentage, and the
// completed mark. Both start hidden, and because they have the same anchor and offset, showing
// both at once would put one over the other.
void BuildProgress(GameObject* preview) {
    RectTransform* holder = Ui::Object(preview, "Percentage", {kRing, kRing});
    GameObject* h = holder->gameObject();
    Ui::Pin(holder, TextAnchor::UpperRight, {-60, -60}, {kRing, kRing});
    Image* disc = Ui::Image(h, "Disc", Sprite{}, {kRing, kRing}, Theme::Card);
    disc->shape = Image::Shape::Circle;
    disc->raycastTarget = false;
    Image* track = Ui::Image(h, "Track", LayoutSprites::Get(LayoutSprites::kRingThick),
                             {kRing, kRing}, MenuStyle::GaugeTrack);
    track->raycastTarget = false;
    // The ring itself is the "Percentage" image, whose fill shows the share filled.
    auto* ring = h->AddComponent<Image>();
    ring->sprite = LayoutSprites::Get(LayoutSprites::kRingThick);
    ring->color = Theme::Accent;
    // The ring sprite is revealed clockwise or back around a full circle from the top according to
    // fillAmount, so 0.25 shows a quarter of it. It starts at 0 to agree with the "0%" text.
    ring->type = Image::Type::Filled;
    ring->fillMethod = Image::FillMethod::Radial360;
    ring->fillOrigin = static_cast<int>(Image::Origin360::Top);
    ring->fillAmount = 0;
    ring->raycastTarget = false;
    Text* text = Ui::Label(h, "Text", "0%", Theme::CaptionSize, Theme::Ink);
    text->bold = true;
    text->wrap = false;
    Ui::Stretch(Ui::Rt(text->gameObject()));
    h->SetActive(false);

    Image* done = Ui::Image(preview, "CompleteIco", Sprite{}, {kRing, kRing}, MenuStyle::Done);
    done->shape = Image::Shape::Circle;
    done->raycastTarget = false;
    Ui::Pin(Ui::Rt(done->gameObject()), TextAnchor::UpperRight, {-60, -60}, {kRing, kRing});
    Ui::Icon(done->gameObject(), "Icon", "check", 96, Theme::OnAccent)->raycastTarget = false;
    done->gameObject()->SetActive(false);
}

}  // namespace

void EventPreviewCard::Build(GameObject* page, GameManager& manager) {
    // The slot is 1080 x 980 and the card 1000 x 900, centred in it, which leaves 40 around the
    // card. The slot's preferred height tells the page's layout to reserve that whole space.
    RectTransform* slot = Ui::Object(page, "DailyEventSlot", {1080, kCardHeight + 80});
    Ui::PreferSize(slot->gameObject(), {-1, kCardHeight + 80});
    RoundedPanel* card =
        Ui::Card(slot->gameObject(), "DailyEventPreviewMain", {kCardWidth, kCardHeight});
    GameObject* c = card->gameObject();
    Ui::Pin(Ui::Rt(c), TextAnchor::MiddleCenter, {0, 0}, {kCardWidth, kCardHeight});

    Text* heading = Ui::Label(c, "Heading", "Daily picture", Theme::BodySize, Theme::Ink,
                              TextAnchor::MiddleLeft);
    heading->bold = true;
    heading->wrap = false;
    Ui::Pin(Ui::Rt(heading->gameObject()), TextAnchor::UpperLeft, {60, -56}, {600, 70});

    // The frame covers 150 to 580 below the card's top, under the heading, which ends at 126.
    // Centred on a width of 1000, it begins at 285 and leaves room on its left for the share
    // buttons.
    RoundedPanel* frame = Ui::Card(c, "PictureFrame", {kFrame, kFrame}, Theme::Background, 28);
    frame->shadowAlpha = 0;
    Ui::Pin(Ui::Rt(frame->gameObject()), TextAnchor::UpperCenter, {0, -150}, {kFrame, kFrame});
    Image* picture = Ui::Image(frame->gameObject(), "DailyEventPreviewImage", Sprite{}, {250, 250});
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    // The 250 x 250 given above is only a starting size. The object stays hidden while its sprite
    // is empty.
    picture->gameObject()->SetActive(false);

    Icon* spinner =
        Ui::Icon(frame->gameObject(), "DailyEventDownloadingIcon", "refresh", 120, Theme::Accent);
    spinner->raycastTarget = false;
    spinner->gameObject()->AddComponent<DownloadSpinner>();
    spinner->gameObject()->SetActive(false);

    // Last of the three in the frame and inset by 24 all round, the text has the frame's whole
    // width for a message. It stays active, and its empty string is what keeps it invisible.
    Text* info = Ui::Label(frame->gameObject(), "DailyEventInfoText", "", Theme::SmallestText,
                           Theme::InkSoft);
    info->raycastTarget = false;
    Ui::Stretch(Ui::Rt(info->gameObject()), {24, 24, 24, 24});

    BuildProgress(c);

    // Left of the picture, shown with the play button once a picture is there to hand on.
    constexpr float kShareSide = 110;
    // Three buttons of 110 and two gaps of 24 make the column 378 high. Starting at 180 it ends at
    // 558, inside the frame's height of 150 to 580, and its right edge at 170 stays clear of the
    // frame.
    RectTransform* shares =
        Ui::Object(c, DailyEvents::kShareButtons, {kShareSide, 3 * kShareSide + 2 * 24});
    Ui::Pin(shares, TextAnchor::UpperLeft, {60, -180}, {kShareSide, 3 * kShareSide + 2 * 24});
    Button* row[] = {ShareButtons::Share(shares->gameObject(), kShareSide),
                     ShareButtons::ShareApp(shares->gameObject(), kShareSide),
                     ShareButtons::Gallery(shares->gameObject(), kShareSide)};
    // Each button sits 110 + 24 = 134 below the one before it, at offsets 0, -134 and -268.
    for (int i = 0; i < 3; ++i)
        Ui::Pin(Ui::Rt(row[i]->gameObject()), TextAnchor::UpperLeft,
                {0, -float(i) * (kShareSide + 24)}, {kShareSide, kShareSide});
    shares->gameObject()->SetActive(false);

    Button* play = Ui::Button(c, "DailyEventPlayButton", "Play");
    Ui::Pin(Ui::Rt(play->gameObject()), TextAnchor::LowerCenter, {0, 70},
            {520, Theme::ButtonHeight});
    Icon* icon = Ui::Icon(play->gameObject(), "PlayIcon", "play_arrow", 64, Theme::OnAccent);
    icon->raycastTarget = false;
    Ui::Pin(Ui::Rt(icon->gameObject()), TextAnchor::MiddleLeft, {150, 0}, {64, 64});
    play->onClick.AddListener([] { GameManager::Call(&GameManager::btnPlayDailyEvent); });
    // The button is both disabled and hidden, so whoever offers play has to turn on both.
    play->interactable = false;
    play->gameObject()->SetActive(false);

    // The picture, spinner and play button are stored as objects because they are switched on and
    // off, the info line as a Text. The ring, the completed mark and the share column get no field
    // here, so their object names matter: renaming one can cut it off from code that looks it up.
    manager.DailyEventPreviewMain = c;
    manager.DailyEventPreviewImage = picture->gameObject();
    manager.DailyEventDownloadingIcon = spinner->gameObject();
    manager.DailyEventInfoText = info;
    manager.DailyEventPlayButton = play->gameObject();
}

}  // namespace tv
