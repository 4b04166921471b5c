/*
 * Fills the stories page with one tinted card per story, each a header with title, part count and
 * progress over a grid of part tiles. The pictures of a story are loaded first, and only if at
 * least one is found are its objects made, so a story without pictures leaves no trace on the
 * page. Each card's row carries a StoryLevelManager, which is given the progress widgets and the
 * tile container as they are built. If no card results, a placeholder takes their place.
 */
#include "layout/menu/StoryCards.h"

#include <string>
#include <vector>

#include "engine/assets/AssetFiles.h"
#include "engine/assets/Assets.h"
#include "engine/assets/PictureFile.h"
#include "engine/core/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "layout/menu/LevelButtonTemplate.h"
#include "layout/menu/MenuStyle.h"
#include "layout/menu/PlaceholderCard.h"
#include "library/LevelButtonView.h"
#include "library/OpenLevel.h"
#include "library/ShippedStories.h"
#include "library/StoryLevelManager.h"
#include "platform/Log.h"

namespace tv {

namespace {

using S = MenuStyle;

// Between the page's edges and a card, and between cards.
constexpr float kCardMargin = 16;
// 1080 - 32 = 1048. Three tiles and two gaps take 3 * 320 + 2 * 20 = 1000 of it, which leaves an
// inset of 24 on each side.
constexpr float kCardWidth = 1080 - 2 * kCardMargin;
constexpr float kHeaderHeight = 208;
constexpr float kPartGap = 20;
// The three columns of part tiles centred in the card.
constexpr float kPartsInset =
    (kCardWidth - S::Columns * S::Tile.x - (S::Columns - 1) * kPartGap) / 2;
constexpr float kGauge = 14;
constexpr Vec2 kPill{184, 76};

// One soft tint per card, in turn, so neighbouring stories read apart; the tiles stay white.
constexpr Color kTints[] = {
    Color::FromBytes(255, 232, 224),  // peach
    Color::FromBytes(230, 230, 252),  // lavender
    Color::FromBytes(222, 243, 233),  // mint
    Color::FromBytes(224, 238, 252),  // sky
};

// A single line of text that lets taps and drags through to what lies behind it.
Text* Caption(GameObject* parent, const char* name, std::string_view text, float size, Color colour,
              TextAnchor align) {
    Text* label = Ui::Label(parent, name, text, size, colour, align);
    label->wrap = false;
    label->raycastTarget = false;
    return label;
}

// Makes two pills of the same size at the same place, the percentage and "Done". Only the
// percentage starts visible; the entry holds both so that one can replace the other.
void BuildMarks(GameObject* header, StoryLevelManager& entry) {
    RoundedPanel* percent = Ui::Card(header, "PercentageIco", kPill, Theme::Card, kPill.y / 2);
    percent->shadowAlpha = 0;
    Ui::Pin(Ui::Rt(percent->gameObject()), TextAnchor::UpperRight, {-32, -36}, kPill);
    Text* value = Caption(percent->gameObject(), "PercentageText", "0", Theme::BodySize,
                          Theme::Accent, TextAnchor::MiddleRight);
    value->bold = true;
    // The number is right-aligned in the left 118 units and the sign starts at 116, so the digits
    // grow to the left, from 0 to 100, while the sign stays where it is.
    Ui::Anchor(Ui::Rt(value->gameObject()), {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {118, 0});
    Text* sign = Caption(percent->gameObject(), "Sign", "%", Theme::CaptionSize, Theme::Accent,
                         TextAnchor::MiddleLeft);
    sign->bold = true;
    Ui::Anchor(Ui::Rt(sign->gameObject()), {0, 0}, {0, 1}, {0, 0.5f}, {116, -2}, {56, 0});
    entry.PercentageText = value;
    entry.PercentageIco = percent->gameObject();

    RoundedPanel* done = Ui::Card(header, "CompletedIco", kPill, S::Done, kPill.y / 2);
    done->shadowAlpha = 0;
    Ui::Pin(Ui::Rt(done->gameObject()), TextAnchor::UpperRight, {-32, -36}, kPill);
    Icon* check = Ui::Icon(done->gameObject(), "Icon", "check_circle", 48, Theme::OnAccent);
    check->raycastTarget = false;
    Ui::Pin(Ui::Rt(check->gameObject()), TextAnchor::MiddleLeft, {18, 0}, {52, 52});
    Text* word = Caption(done->gameObject(), "Label", "Done", Theme::CaptionSize, Theme::OnAccent,
                         TextAnchor::MiddleLeft);
    word->bold = true;
    // Offset 78 with a width of -78 runs the label from just past the check, which ends at 18 + 52
    // = 70, to the pill's right edge.
    Ui::Anchor(Ui::Rt(word->gameObject()), {0, 0}, {1, 1}, {0, 0.5f}, {78, 0}, {-78, 0});
    done->gameObject()->SetActive(false);
    entry.CompletedIco = done->gameObject();
}

void BuildGauge(GameObject* header, StoryLevelManager& entry) {
    RoundedPanel* track = Ui::Card(header, "Track", {100, kGauge}, Theme::Card, kGauge / 2);
    track->shadowAlpha = 0;
    track->raycastTarget = false;
    // A negative width is taken off the header's: 1048 - 2 * (24 + 8) = 984, which lines the track
    // up with the disc on the left and the pill on the right.
    Ui::Anchor(Ui::Rt(track->gameObject()), {0, 0}, {1, 0}, {0.5f, 0}, {0, 28},
               {-2 * (kPartsInset + 8), kGauge});
    RoundedPanel* fill =
        Ui::Card(track->gameObject(), "PercentageFiller", {100, kGauge}, Theme::Accent, kGauge / 2);
    fill->shadowAlpha = 0;
    fill->raycastTarget = false;
    // The fill covers the whole track and fillAmount decides how much of it is drawn, so progress
    // never resizes it: 0.5 would show 492 of the 984 units. It starts at 0 to agree with the "0"
    // in the pill.
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillAmount = 0;
    Ui::Stretch(Ui::Rt(fill->gameObject()));
    entry.PercentageFiller = fill;
}

// The count passed in is of the parts that have a picture, not of those the story lists, so the
// text matches the tiles below it.
void BuildHeader(GameObject* card, const ShippedStory& story, size_t partCount,
                 StoryLevelManager& entry) {
    GameObject* header = Ui::Object(card, "Header", {kCardWidth, kHeaderHeight})->gameObject();
    Ui::PreferSize(header, {-1, kHeaderHeight});

    Image* disc = Ui::Image(header, "Disc", Sprite{}, {104, 104}, Theme::Card);
    disc->shape = Image::Shape::Circle;
    disc->raycastTarget = false;
    Ui::Pin(Ui::Rt(disc->gameObject()), TextAnchor::UpperLeft, {kPartsInset + 8, -22}, {104, 104});
    Icon* book = Ui::Icon(disc->gameObject(), "Icon", "auto_stories", 60, Theme::Accent);
    book->raycastTarget = false;

    // The text starts right of the disc at 24 + 8 + 104 + 24 = 160 and is 1048 - 160 - 184 - 48 =
    // 656 wide. It therefore ends at 816, 16 short of the pill, which begins at 1048 - 32 - 184 =
    // 832.
    const float textLeft = kPartsInset + 8 + 104 + 24;
    const float textWidth = kCardWidth - textLeft - kPill.x - 48;
    Text* title = Caption(header, "Title", story.title, Theme::TitleSize * 0.8f, Theme::Ink,
                          TextAnchor::MiddleLeft);
    title->bold = true;
    // A long title shrinks to fit its box, down to the smallest text size, instead of running
    // under the pill.
    title->bestFit = true;
    title->bestFitMinSize = Theme::SmallestText;
    Ui::Pin(Ui::Rt(title->gameObject()), TextAnchor::UpperLeft, {textLeft, -18}, {textWidth, 68});
    const std::string count = std::to_string(partCount) + (partCount == 1 ? " part" : " parts");
    Text* parts = Caption(header, "PartsCount", count, Theme::CaptionSize, Theme::InkSoft,
                          TextAnchor::MiddleLeft);
    Ui::Pin(Ui::Rt(parts->gameObject()), TextAnchor::UpperLeft, {textLeft, -86}, {textWidth, 48});

    BuildMarks(header, entry);
    BuildGauge(header, entry);
}

GameObject* BuildParts(GameObject* card) {
    RectTransform* rt = Ui::Object(card, "StoriesButtons");
    auto* grid = rt->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = S::Tile;
    grid->spacing = {kPartGap, kPartGap};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = S::Columns;
    grid->childAlignment = TextAnchor::UpperLeft;
    // No padding on top, as the header already separates the tiles from the card's edge. Four
    // parts make two rows, 2 * 384 + 20 + 24 = 812 high.
    grid->padding = {kPartsInset, kPartsInset, 0, kPartsInset};
    return rt->gameObject();
}

struct Part {
    std::string own, level;  // "Part1", "StoryAppleTreePart1"
    Bitmap picture;
    int number = 0;  // as the player counts them, from 1
};

// The parts whose pictures the build made; a missing one is logged and left out.
std::vector<Part> LoadParts(const ShippedStory& story) {
    std::vector<Part> parts;
    // The number comes from the place in the story, not from the count of pictures found. With the
    // second of three missing, the tiles read "Part 1" and "Part 3" and the header says "2 parts".
    for (size_t i = 0; i < story.parts.size(); ++i) {
        const std::string level = story.name + story.parts[i];
        Result<PixelBuffer> pixels = PictureFile::Load(AssetFiles::Join(
            Assets::Root(), std::string(ShippedStories::kFolder) + "/" + level + ".png"));
        if (!pixels) {
            Log::Warning("Story part " + level + " has no picture: " + pixels.error());
            continue;
        }
        // The pixels are moved, not copied, into the bitmap; `pixels` belongs to this one pass of
        // the loop and is not used again.
        parts.push_back({story.parts[i], level,
                         Bitmap(pixels->width, pixels->height, std::move(pixels->rgba)),
                         int(i + 1)});
    }
    return parts;
}

// A part tile: the level button template under the part's own name, showing the part's
// picture in gray until the entry's first refresh says otherwise.
void AddPart(GameObject* parts, GameObject* buttonTemplate, Part& part) {
    // The tile is named with the short name, such as "Part1", which repeats from story to story,
    // while its picture goes by the full level name, which includes the story's.
    OpenLevel* button = LevelButtonTemplate::Stamp(buttonTemplate, parts, part.own,
                                                   "Part " + std::to_string(part.number));
    // The button takes over the bitmap because the list of parts is gone once the card is built.
    // This has to come before SetPicture, which is given the button's `tex`, and it leaves the
    // part without its picture, so each part can be added just once.
    button->tex = std::move(part.picture);
    GameObject* b = button->gameObject();
    LevelButtonView::SetPicture(b, LevelButtonView::OwnPicture(part.level, button->tex));
    LevelButtonView::AddGrayscale(b);
}

// Returns whether a card was made, which the caller adds up as 0 or 1.
bool BuildCard(GameObject* page, GameObject* buttonTemplate, const ShippedStory& story,
               Color tint) {
    std::vector<Part> pictures = LoadParts(story);
    if (pictures.empty()) return false;
    // The entry is a full-width row so the card keeps its margins inside the page's column.
    GameObject* row = Ui::Object(page, story.name, {1080, 100})->gameObject();
    // The margins take 16 from each side of the 1080 row, which gives the card its 1048. The rows
    // themselves have no spacing, so two neighbouring cards are 16 + 16 = 32 apart.
    auto* rowLayout = row->AddComponent<VerticalLayoutGroup>();
    rowLayout->padding = {kCardMargin, kCardMargin, kCardMargin, kCardMargin};
    rowLayout->childControlWidth = rowLayout->childControlHeight = true;
    rowLayout->childForceExpandWidth = true;

    // The height of 100 is only a starting value: the card's column controls the heights of header
    // and grid, and the row's that of the card. With four parts these add up to 208 + 812 = 1020.
    RoundedPanel* card = Ui::Card(row, "Card", {kCardWidth, 100}, tint, Theme::CardRadius + 8);
    GameObject* c = card->gameObject();
    auto* column = c->AddComponent<VerticalLayoutGroup>();
    column->childControlWidth = column->childControlHeight = true;
    column->childForceExpandWidth = true;

    // The entry sits on the row, whose name is the story's, and has to exist before the header,
    // which fills in its progress fields.
    auto* entry = row->AddComponent<StoryLevelManager>();
    BuildHeader(c, story, pictures.size(), *entry);
    GameObject* parts = BuildParts(c);
    entry->StoriesButtons = parts;
    for (Part& part : pictures) AddPart(parts, buttonTemplate, part);
    return true;
}

}  // namespace

void StoryCards::Build(GameObject* page, GameObject* buttonTemplate) {
    size_t cards = 0;
    // `cards` counts the cards made so far and also picks the tint, so a skipped story does not
    // use one up. With four tints the fifth card has index 4 % 4 = 0 and is peach again.
    for (const ShippedStory& story : ShippedStories::Read(Assets::Root()))
        cards += BuildCard(page, buttonTemplate, story, kTints[cards % std::size(kTints)]);
    // Reached both when no stories were read and when every one of them was skipped for lack of
    // pictures.
    if (cards == 0)
        PlaceholderCard::Build(page, "StoriesNote", "auto_stories", "Stories",
                               "Little tales told in pictures and colored one part after another.");
}

}  // namespace tv
