#include "layout/panels/HowToPlayPictures.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "layout/CellArtBitmap.h"
#include "layout/menu/MenuStyle.h"

namespace tv {

namespace {

// The heart every page paints, one character a cell: a digit is a cell still to fill showing
// its number, a letter the same cell filled ('A' is a filled 1).
constexpr std::string_view kBlank[] = {
    ".22.11.", "2221111", "2111113", ".11113.", "..113..", "...3...",
};
// Half the ones filled by one drag along the middle row and a few taps.
constexpr std::string_view kStarted[] = {
    ".22.AA.", "222AAA1", "2AAA113", ".AA113.", "..113..", "...3...",
};
// Every one filled: zoomed in, the twos and threes still show their numbers.
constexpr std::string_view kOnesDone[] = {
    ".22.AA.", "222AAAA", "2AAAAA3", ".AAAA3.", "..AA3..", "...3...",
};
constexpr std::string_view kDone[] = {
    ".BB.AA.", "BBBAAAA", "BAAAAAC", ".AAAAC.", "..AAC..", "...C...",
};
constexpr int kColumns = 7;
constexpr int kRows = 6;

constexpr Rgba8 kPaints[] = {{255, 111, 97, 255}, {255, 200, 190, 255}, {229, 87, 74, 255}};
constexpr Rgba8 kPale{241, 232, 228, 255};
constexpr Rgba8 kPaleSelected{216, 200, 195, 255};  // cells of the chosen number stand out
constexpr Color kFinger = Color::FromBytes(45, 42, 50, 44);
constexpr Color kFingerCore = Color::FromBytes(45, 42, 50, 92);

Color ColourOf(Rgba8 c) {
    return Color::FromBytes(c.r, c.g, c.b, c.a);
}

// The cell style at a pitch: the board's proportions of cell, gap and corner.
CellArtBitmap::Style StyleAt(int pitch) {
    CellArtBitmap::Style style;
    style.pitch = pitch;
    style.cell = pitch * 7 / 8;
    style.radius = pitch * 0.22f;
    return style;
}

RectTransform* Place(GameObject* o, Vec2 centre, Vec2 size) {
    RectTransform* rt = Ui::Rt(o);
    Ui::Anchor(rt, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, centre, size);
    return rt;
}

GameObject* Circle(GameObject* parent, std::string_view name, Vec2 centre, float side, Color c) {
    RoundedPanel* dot = Ui::Card(parent, name, {side, side}, c, side / 2);
    dot->shadowAlpha = 0;
    dot->raycastTarget = false;
    Place(dot->gameObject(), centre, {side, side});
    return dot->gameObject();
}

// The heart at `pitch` canvas units a cell, centred at `centre`, with the numbers on the cells
// still to fill; cells of `selected` are tinted as the board tints the chosen number's.
GameObject* Heart(GameObject* parent, std::string_view name, std::span<const std::string_view> rows,
                  int pitch, Vec2 centre, int selected = 0) {
    const CellArtBitmap::Style style = StyleAt(pitch);
    const std::string sprite = "HowToPlay/" + std::string(name) + "_" + std::to_string(pitch);
    const Sprite* art = Assets::Find(sprite);
    if (!art) {
        auto colourOf = [selected](char key) -> std::optional<Rgba8> {
            if (key >= '1' && key <= '3') return key - '0' == selected ? kPaleSelected : kPale;
            if (key >= 'A' && key <= 'C') return kPaints[key - 'A'];
            return std::nullopt;
        };
        Bitmap pixels = CellArtBitmap::Make(rows, colourOf, style);
        art = Assets::SpriteFromImage(sprite, pixels.Width(), pixels.Height(), pixels.Bytes(),
                                      Filter::Linear);
    }
    const Vec2 size{float(kColumns * pitch - (pitch - style.cell)),
                    float(kRows * pitch - (pitch - style.cell))};
    Image* image = Ui::Image(parent, name, *art, size);
    image->raycastTarget = false;
    Place(image->gameObject(), centre, size);
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            const char key = rows[size_t(r)][size_t(c)];
            if (key < '1' || key > '3') continue;
            Text* number = Ui::Label(image->gameObject(), "Number", std::string(1, key),
                                     pitch * 0.46f, Theme::InkSoft);
            number->raycastTarget = false;
            Ui::Anchor(Ui::Rt(number->gameObject()), {0, 1}, {0, 1}, {0.5f, 0.5f},
                       {c * pitch + style.cell * 0.5f, -(r * pitch + style.cell * 0.5f)},
                       {float(pitch), float(pitch)});
        }
    }
    return image->gameObject();
}

// The palette strip's three round entries, the chosen one ringed.
void Swatches(GameObject* parent, Vec2 centre, int selected) {
    constexpr float kSide = 96, kStep = 150;
    for (int i = 0; i < 3; ++i) {
        const Vec2 at{centre.x + (i - 1) * kStep, centre.y};
        const std::string name = "Swatch" + std::to_string(i + 1);
        if (i + 1 == selected) {
            Circle(parent, name + "Ring", at, kSide + 28, Theme::Ink);
            Circle(parent, name + "Gap", at, kSide + 14, Theme::Card);
        }
        GameObject* swatch = Circle(parent, name, at, kSide, ColourOf(kPaints[i]));
        Text* number = Ui::Label(swatch, "Number", std::to_string(i + 1), 44,
                                 i == 1 ? Theme::Ink : Theme::OnAccent);
        number->bold = true;
        number->raycastTarget = false;
        Ui::Stretch(Ui::Rt(number->gameObject()));
    }
}

void Finger(GameObject* parent, Vec2 centre, float side = 110) {
    Circle(parent, "Finger", centre, side, kFinger);
    Circle(parent, "FingerCore", centre, side * 0.56f, kFingerCore);
}

void Chip(GameObject* parent, std::string_view icon, Vec2 centre) {
    GameObject* chip = Circle(parent, "Chip", centre, 96, Theme::Card);
    chip->GetComponent<RoundedPanel>()->shadowAlpha = Theme::CardShadowAlpha * 2;
    Icon* mark = Ui::Icon(chip, "Icon", icon, 60, Theme::Accent);
    Ui::Stretch(Ui::Rt(mark->gameObject()));
}

// A My Work entry: the picture on a white tile, and under it a mark or the percentage.
void Tile(GameObject* parent, std::string_view name, std::span<const std::string_view> rows,
          Vec2 centre, float done) {
    constexpr Vec2 kTile{300, 380};
    RoundedPanel* tile = Ui::Card(parent, name, kTile, Theme::Card, MenuStyle::TileRadius);
    tile->shadowAlpha = Theme::CardShadowAlpha * 2;
    tile->raycastTarget = false;
    GameObject* t = tile->gameObject();
    Place(t, centre, kTile);
    Heart(t, name, rows, 36, {0, 40});
    if (done >= 1) {
        Icon* mark = Ui::Icon(t, "CompleteIco", "check_circle", 60, MenuStyle::Done);
        Place(mark->gameObject(), {0, -140}, {64, 64});
        return;
    }
    RoundedPanel* track = Ui::Card(t, "Gauge", {200, 10}, MenuStyle::GaugeTrack, 5);
    track->shadowAlpha = 0;
    Place(track->gameObject(), {0, -120}, {200, 10});
    RoundedPanel* fill = Ui::Card(t, "GaugeFill", {200 * done, 10}, Theme::Accent, 5);
    fill->shadowAlpha = 0;
    Place(fill->gameObject(), {-100 + 100 * done, -120}, {200 * done, 10});
    Text* percent = Ui::Label(t, "Percentage", std::to_string(int(done * 100)) + "%",
                              Theme::CaptionSize, Theme::InkSoft);
    Place(percent->gameObject(), {0, -158}, {200, 50});
}

}  // namespace

void HowToPlayPictures::PickANumber(GameObject* stage) {
    Heart(stage, "Blank", kBlank, 52, {0, 76}, 1);
    Swatches(stage, {0, -180}, 1);
    Finger(stage, {-150 + 34, -180 - 40});
}

void HowToPlayPictures::TapOrDrag(GameObject* stage) {
    constexpr int kPitch = 64;
    Heart(stage, "Started", kStarted, kPitch, {0, 0}, 1);
    // Cell (column, row) of the heart, in the stage's units.
    auto cell = [](int column, int row) {
        return Vec2{(column - (kColumns - 1) * 0.5f) * kPitch, ((kRows - 1) * 0.5f - row) * kPitch};
    };
    // The drag came along the middle row and rests on the next one to fill.
    for (int c = 1; c <= 3; ++c) Circle(stage, "Trail", cell(c, 2), 22, kFingerCore);
    Finger(stage, cell(4, 2));
    Chip(stage, "format_color_fill", {-300, 180});
}

void HowToPlayPictures::ZoomAndMove(GameObject* stage) {
    // Close up, so the numbers are big: the stage clips the rest of the heart.
    Heart(stage, "OnesDone", kOnesDone, 120, {-60, 40}, 2);
    Finger(stage, {-210, 150}, 130);
    Finger(stage, {190, -130}, 130);
    Chip(stage, "zoom_in", {300, 180});
}

void HowToPlayPictures::WorkIsSaved(GameObject* stage) {
    Tile(stage, "InProgress", kStarted, {-170, 0}, 0.45f);
    Tile(stage, "Completed", kDone, {170, 0}, 1);
    Chip(stage, "save", {0, 200});
}

}  // namespace tv
