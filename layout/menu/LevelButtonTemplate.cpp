/*
 * Builds the level tile in two forms and makes list entries from them. The full form is a card
 * with picture, footer, gauge and marks as child objects; the shelved form is a copy of it
 * stripped of those children, with a TileLook component holding the title and picture name
 * instead. Build comes first, BuildShelved takes its result, and each form has its own stamping
 * method that clones it into a list. Both stamping methods return the clone's OpenLevel so the
 * caller can go on setting it up.
 */
#include "layout/menu/LevelButtonTemplate.h"

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "layout/menu/MenuStyle.h"
#include "library/LevelButtonView.h"
#include "library/OpenLevel.h"
#include "library/TileLook.h"

namespace tv {

namespace {

using View = LevelButtonView;
using S = MenuStyle;

constexpr float kPictureTop = -S::PictureInset;
constexpr float kSide = OpenLevel::kPictureSide;

// Puts the picture and a waiting placeholder in the same square, kPictureTop below the card's top
// edge. The placeholder is created second and starts hidden.
void BuildPicture(GameObject* card) {
    Image* picture = Ui::Image(card, View::kImage, Sprite{}, {kSide, kSide});
    picture->preserveAspect = true;
    // The picture's centre stays where a 300 x 300 picture has it, whatever size it is given.
    RectTransform* rt = Ui::Rt(picture->gameObject());
    // Pin places the square by its top edge, so the pivot is moved to the middle afterwards, and
    // the same offset then locates the centre. For a side of 300 that is 150 below the picture's
    // top. Setting the pivot before Pin would risk losing it.
    Ui::Pin(rt, TextAnchor::UpperCenter, {0, kPictureTop - kSide / 2}, {kSide, kSide});
    rt->pivot = {0.5f, 0.5f};

    RoundedPanel* waiting = Ui::Card(card, View::kWaitingImage, {kSide, kSide}, Theme::AccentSoft,
                                     S::TileRadius - S::PictureInset);
    Ui::Pin(Ui::Rt(waiting->gameObject()), TextAnchor::UpperCenter, {0, kPictureTop},
            {kSide, kSide});
    waiting->shadowAlpha = 0;
    waiting->gameObject()->AddComponent<CanvasGroup>();  // it breathes as one piece
    Icon* glass = Ui::Icon(waiting->gameObject(), "Icon", "hourglass_empty", 96, Theme::Accent);
    glass->raycastTarget = false;
    waiting->gameObject()->SetActive(false);
}

// Heights from the card's bottom edge: the footer runs up to the picture; the gauge lies on the
// line between them; the title, the percentage and the mark share the band below it.
constexpr float kFooterTop = S::FooterHeight + S::PictureInset;
constexpr float kLine = S::FooterHeight;
constexpr float kBandBottom = 6;
// The band starts at 6 and is 14 less than the footer's height, so it ends 8 below the gauge's
// line whatever the footer's height is.
constexpr float kBandHeight = S::FooterHeight - 14;

// Has to run after BuildPicture, because the footer covers the lower part of a large thumbnail
// only when it is drawn over it. It also holds the pale track, which stays visible while the gauge
// itself is hidden.
void BuildFooter(GameObject* card) {
    // Opaque, so a thumbnail larger than the picture's place never shows under the title.
    RoundedPanel* footer =
        Ui::Card(card, "Footer", {S::Tile.x, kFooterTop}, Theme::Card, S::TileRadius);
    footer->shadowAlpha = 0;
    Ui::Pin(Ui::Rt(footer->gameObject()), TextAnchor::LowerCenter, {0, 0}, {S::Tile.x, kFooterTop});
    GameObject* f = footer->gameObject();
    RectTransform* track = Ui::Object(f, "Track");
    // The track has half the gauge's thickness and both are centred on kLine, so the coloured
    // gauge overlaps it evenly above and below. The radius of a quarter thickness is half the
    // track's own height, which rounds its ends fully.
    Ui::Anchor(track, {0, 0}, {1, 0}, {0.5f, 0.5f}, {0, kLine},
               {-2 * S::PictureInset, S::GaugeThickness / 2});
    auto* line = track->gameObject()->AddComponent<RoundedPanel>();
    line->color = S::GaugeTrack;
    line->radius = S::GaugeThickness / 4;

    Text* title =
        Ui::Label(f, View::kTitle, "", Theme::CaptionSize, Theme::InkSoft, TextAnchor::MiddleLeft);
    title->wrap = false;
    title->bestFit = true;
    title->bestFitMinSize = Theme::SmallestText;
    // The whole band; LevelButtonView::FitTitle leaves room for a badge while one shows.
    Ui::Anchor(Ui::Rt(title->gameObject()), {0, 0}, {0, 0}, {0, 0}, {18, kBandBottom},
               {S::Tile.x - 2 * 18, kBandHeight});
}

// The gauge is a child of the card, not of the footer, with the percentage text inside it. Hiding
// this one object therefore hides both the bar and its number and leaves the track in place.
void BuildGauge(GameObject* card) {
    RectTransform* gauge = Ui::Object(card, View::kPercentage);
    Ui::Anchor(gauge, {0, 0}, {1, 0}, {0.5f, 0.5f}, {0, kLine},
               {-2 * S::PictureInset, S::GaugeThickness});
    auto* fill = gauge->gameObject()->AddComponent<RoundedPanel>();
    fill->radius = S::GaugeThickness / 2;
    fill->color = Theme::Accent;
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillAmount = 0;
    fill->raycastTarget = false;
    Text* label = Ui::Label(gauge->gameObject(), View::kPercentageText, "0.0%", Theme::CaptionSize,
                            Theme::Accent, TextAnchor::MiddleRight);
    label->bold = true;
    label->wrap = false;
    // The label is placed relative to the gauge's centre but has to sit in the band below. The
    // offset is the band's centre less the line's height: with a footer of 100, the band is 86
    // high with its centre at 49, so the label moves down by 51.
    Ui::Anchor(Ui::Rt(label->gameObject()), {1, 0.5f}, {1, 0.5f}, {1, 0.5f},
               {-6, kBandBottom + kBandHeight / 2 - kLine}, {120, kBandHeight});
    gauge->gameObject()->SetActive(false);
}

// Builds the completed mark in the lower right, where the percentage text also ends, and the "NEW"
// tag in the upper left. Both start hidden. The tag's radius of 28 is half its height, which gives
// it round ends.
void BuildMarks(GameObject* card) {
    Image* done = Ui::Image(card, View::kCompleteIco, Sprite{}, {52, 52}, S::Done);
    done->shape = Image::Shape::Circle;
    done->raycastTarget = false;
    Ui::Pin(Ui::Rt(done->gameObject()), TextAnchor::LowerRight, {-16, kBandBottom}, {52, 52});
    Icon* check = Ui::Icon(done->gameObject(), "Icon", "check", 38, Theme::OnAccent);
    check->raycastTarget = false;
    done->gameObject()->SetActive(false);

    RoundedPanel* fresh = Ui::Card(card, View::kNewTag, {120, 56}, Theme::Accent, 28);
    fresh->raycastTarget = false;
    Ui::Pin(Ui::Rt(fresh->gameObject()), TextAnchor::UpperLeft, {20, -20}, {120, 56});
    Text* word =
        Ui::Label(fresh->gameObject(), "Label", "NEW", Theme::SmallestText, Theme::OnAccent);
    word->bold = true;
    Ui::Stretch(Ui::Rt(word->gameObject()));
    fresh->gameObject()->SetActive(false);
}

}  // namespace

// The order of the builders is the drawing order: picture, then footer, gauge and marks over it.
// The mask keeps an oversized picture inside the card. Unlike the smaller pieces, the card is not
// hidden here.
GameObject* LevelButtonTemplate::Build(GameObject* holder) {
    RoundedPanel* card = Ui::Card(holder, "LevelButton", S::Tile, Theme::Card, S::TileRadius);
    GameObject* c = card->gameObject();
    c->AddComponent<RectMask>();
    auto* open = c->AddComponent<OpenLevel>();
    BuildPicture(c);
    BuildFooter(c);
    BuildGauge(c);
    BuildMarks(c);
    auto* button = c->AddComponent<Button>();
    Ref<OpenLevel> self(open);
    // The Ref is checked at the moment of the tap, so the listener does nothing once its OpenLevel
    // no longer exists.
    button->onClick.AddListener([self] {
        if (OpenLevel* level = self.Get()) level->StartLevel();
    });
    return c;
}

// Clones the full tile into the list. The level's identifier becomes the object's name, and the
// title goes into the text under Footer. The lookup uses the literal "Title", which has to match
// View::kTitle; if either object isn't found, the title is silently left as it was. The picture
// path is not set here.
OpenLevel* LevelButtonTemplate::Stamp(GameObject* tpl, GameObject* list, std::string_view level,
                                      std::string_view title) {
    GameObject* button = tpl->GetWorld().Instantiate(tpl, list);
    button->SetName(level);
    if (GameObject* footer = button->FindChild("Footer"))
        if (GameObject* label = footer->FindChild("Title"))
            label->GetComponent<Text>()->text = title;
    return button->GetComponent<OpenLevel>();
}

}  // namespace tv

namespace tv {

// Makes the light form from a clone, so the full template stays intact. Components on the card
// itself, among them OpenLevel, the mask and the button, survive because only child objects are
// destroyed. The result is placed beside the template under the same parent.
GameObject* LevelButtonTemplate::BuildShelved(GameObject* tpl) {
    World& world = tpl->GetWorld();
    GameObject* card = world.Instantiate(tpl, tpl->Parent());
    card->SetName("ShelvedLevelButton");
    // The children are copied into a separate vector first, since destroying one changes the list
    // that Children() reads from.
    const std::vector<GameObject*> parts(card->Children().begin(), card->Children().end());
    for (GameObject* part : parts) world.DestroyImmediate(part);
    auto* look = card->AddComponent<TileLook>();
    look->dry = true;
    return card;
}

// Expects a template from BuildShelved: a tile straight from Build has no TileLook, and the
// pointer fetched below would be null. With no child objects to fill in, title and picture name go
// into that component.
OpenLevel* LevelButtonTemplate::StampShelved(GameObject* shelved, GameObject* list,
                                             std::string_view level, std::string_view title,
                                             std::string picturePath) {
    GameObject* button = shelved->GetWorld().Instantiate(shelved, list);
    button->SetName(level);
    auto* look = button->GetComponent<TileLook>();
    // The view is copied into a string of the component's own, so the caller's text need not
    // outlive this call. The same holds for the picture name, which is the level's identifier.
    look->title = std::string(title);
    look->source = TileLook::Source::Own;
    look->pictureName = std::string(level);
    auto* open = button->GetComponent<OpenLevel>();
    // The path was passed by value, so moving it hands the string over without a second copy.
    open->picturePath = std::move(picturePath);
    return open;
}

}  // namespace tv
