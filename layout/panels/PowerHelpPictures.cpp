/*
 * Draws the four power pictures from one small flower pattern. Each picture function gives
 * FillWhere a rule for which cells count as filled and passes the resulting rows to Picture, which
 * makes or reuses a sprite and labels the unfilled cells. An icon chip follows and, except for the
 * timer, a finger mark. CellAt and Picture work from the same pitch and centre, which is what
 * keeps a finger on its cell.
 */
#include "layout/panels/PowerHelpPictures.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "layout/CellArtBitmap.h"

namespace tv {

namespace {

// A flower on a lawn, one digit a cell: 1 petals, 2 the lawn, 3 the heart of the flower.
constexpr std::string_view kFlower[] = {
    "222111222", "221131122", "221333122", "221131122", "222111222", "222222222",
};
// These must match kFlower, since the loops index its rows up to these sizes without a check.
constexpr int kColumns = 9;
constexpr int kRows = 6;
constexpr int kPitch = 60;

constexpr Rgba8 kPaints[] = {{255, 111, 97, 255}, {134, 201, 140, 255}, {255, 196, 61, 255}};
constexpr Rgba8 kPale{241, 232, 228, 255};
constexpr Rgba8 kPaleSelected{216, 200, 195, 255};
constexpr Color kFinger = Color::FromBytes(45, 42, 50, 44);
constexpr Color kFingerCore = Color::FromBytes(45, 42, 50, 92);

// The flower with some cells filled: a filled cell's digit becomes its letter ('A' a filled 1).
using Rows = std::vector<std::string>;
// The rule gets column, row and number, in that order. A filled digit becomes the letter as far
// from 'A' as the digit is from '1', so '3' turns into 'C', which Picture paints in full colour
// without a number.
template <class Filled>
Rows FillWhere(Filled filled) {
    Rows rows(std::begin(kFlower), std::end(kFlower));
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            if (filled(c, r, rows[size_t(r)][size_t(c)] - '0'))
                rows[size_t(r)][size_t(c)] = char('A' + (rows[size_t(r)][size_t(c)] - '1'));
    return rows;
}

// Cell (column, row from the top) of the picture, in the stage's units.
Vec2 CellAt(int column, int row, Vec2 centre) {
    // Rows count downward while y grows upward, hence the reversed row term. Column 6, row 3
    // around (0, -10) gives x = (6 - 4) * 60 = 120 and y = -10 + (2.5 - 3) * 60 = -40.
    return {centre.x + (column - (kColumns - 1) * 0.5f) * kPitch,
            centre.y + ((kRows - 1) * 0.5f - row) * kPitch};
}

CellArtBitmap::Style Style() {
    CellArtBitmap::Style style;
    style.pitch = kPitch;
    style.cell = kPitch * 7 / 8;
    style.radius = kPitch * 0.22f;
    return style;
}

void Picture(GameObject* stage, std::string_view name, const Rows& rows, Vec2 centre,
             int selected = 0) {
    const CellArtBitmap::Style style = Style();
    // The sprite is looked up by name alone. Neither rows nor selected enters the key, so each
    // different picture needs its own name or it gets the art made earlier.
    const std::string spriteName = "PowerHelp/" + std::string(name);
    const Sprite* art = Assets::Find(spriteName);
    if (!art) {
        std::vector<std::string_view> views(rows.begin(), rows.end());
        auto colourOf = [selected](char key) -> std::optional<Rgba8> {
            if (key >= '1' && key <= '3') return key - '0' == selected ? kPaleSelected : kPale;
            if (key >= 'A' && key <= 'C') return kPaints[key - 'A'];
            return std::nullopt;
        };
        Bitmap pixels = CellArtBitmap::Make(views, colourOf, style);
        art = Assets::SpriteFromImage(spriteName, pixels.Width(), pixels.Height(), pixels.Bytes(),
                                      Filter::Linear);
    }
    // No gap follows the last cell. With cells of 60 * 7 / 8 = 52 the gap is 8, so the picture is
    // 9 * 60 - 8 = 532 wide and 6 * 60 - 8 = 352 high.
    const Vec2 size{float(kColumns * kPitch - (kPitch - style.cell)),
                    float(kRows * kPitch - (kPitch - style.cell))};
    Image* image = Ui::Image(stage, name, *art, size);
    image->raycastTarget = false;
    Ui::Anchor(Ui::Rt(image->gameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, centre, size);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            const char key = rows[size_t(r)][size_t(c)];
            if (key < '1' || key > '3') continue;
            Text* number = Ui::Label(image->gameObject(), "Number", std::string(1, key),
                                     kPitch * 0.44f, Theme::InkSoft);
            number->raycastTarget = false;
            // Measured from the picture's upper left corner to the middle of the cell, leaving out
            // the gap: column 2, row 1 lands at (146, -86).
            Ui::Anchor(Ui::Rt(number->gameObject()), {0, 1}, {0, 1}, {0.5f, 0.5f},
                       {c * kPitch + style.cell * 0.5f, -(r * kPitch + style.cell * 0.5f)},
                       {float(kPitch), float(kPitch)});
        }
}

GameObject* Circle(GameObject* parent, std::string_view name, Vec2 centre, float side, Color c) {
    RoundedPanel* dot = Ui::Card(parent, name, {side, side}, c, side / 2);
    dot->shadowAlpha = 0;
    dot->raycastTarget = false;
    Ui::Anchor(Ui::Rt(dot->gameObject()), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, centre,
               {side, side});
    return dot->gameObject();
}

void Finger(GameObject* stage, Vec2 at) {
    Circle(stage, "Finger", at, 100, kFinger);
    Circle(stage, "FingerCore", at, 56, kFingerCore);
}

void Chip(GameObject* stage, std::string_view icon, Color tint, Vec2 at) {
    GameObject* chip = Circle(stage, "Chip", at, 104, Theme::Card);
    // Circle turns the shadow off, so it has to be set again after that call.
    chip->GetComponent<RoundedPanel>()->shadowAlpha = Theme::CardShadowAlpha * 2;
    Icon* mark = Ui::Icon(chip, "Icon", icon, 64, tint);
    Ui::Stretch(Ui::Rt(mark->gameObject()));
}

constexpr Vec2 kPictureCentre{0, -10};
constexpr Vec2 kChipAt{-330, 178};

}  // namespace

void PowerHelpPictures::Explosion(GameObject* stage) {
    // The disc around the tapped lawn cell, every number in it.
    constexpr int kC = 6, kR = 3;
    // A squared distance under 5 reaches two cells straight and one diagonally, 13 cells in all;
    // an offset of (2, 1) gives 5 and stays out.
    Rows rows =
        FillWhere([](int c, int r, int) { return (c - kC) * (c - kC) + (r - kR) * (r - kR) < 5; });
    Picture(stage, "Explosion", rows, kPictureCentre);
    Finger(stage, CellAt(kC, kR, kPictureCentre));
    Chip(stage, "auto_awesome", Theme::Accent, kChipAt);
}

void PowerHelpPictures::Magic(GameObject* stage) {
    // One tap on a petal: every petal.
    Rows rows = FillWhere([](int, int, int number) { return number == 1; });
    Picture(stage, "Magic", rows, kPictureCentre);
    Finger(stage, CellAt(3, 0, kPictureCentre));
    Chip(stage, "format_color_fill", Color::FromBytes(150, 105, 220), kChipAt);
}

void PowerHelpPictures::Auto(GameObject* stage) {
    // Petals are selected, yet the tapped heart cell takes its own yellow.
    Rows rows = FillWhere([](int c, int r, int) { return c == 4 && r == 2; });
    Picture(stage, "Auto", rows, kPictureCentre, 1);
    // The shift right and down leaves the upper left of the filled cell clear of the finger mark.
    Finger(stage, CellAt(4, 2, kPictureCentre) + Vec2{22, -22});
    Chip(stage, "brush", Color::FromBytes(38, 166, 154), kChipAt);
}

void PowerHelpPictures::Timer(GameObject* stage) {
    // Column by column from the left, each from the bottom up: two and a half columns so far.
    Rows rows = FillWhere([](int c, int r, int) {
        // Numbers the cells in fill order: the bottom of column 0 is 0, its top is 5, and the
        // bottom of column 1 is 6. The limit of 15 fills columns 0 and 1 and the lowest three
        // cells of column 2.
        const int order = c * kRows + (kRows - 1 - r);
        return order < kRows * 2 + 3;
    });
    Picture(stage, "Timer", rows, kPictureCentre);
    Chip(stage, "timer", Color::FromBytes(66, 133, 244), kChipAt);
}

}  // namespace tv
