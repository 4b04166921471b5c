#include "layout/screens/SplashEmblem.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/Ui.h"
#include "layout/CellArtBitmap.h"

namespace tv {

namespace {

// The picture, one character a cell, top row first. The heart: l light, h highlight, c coral,
// d shade. The sprout: s stem, g and G the leaves' two greens.
constexpr std::string_view kArt[] = {
    "..gg.GG..",  //
    "...gsG...",  //
    ".ll.s.cc.",  //
    "lhllscccc",  //
    "lhccccccd",  //
    "llcccccdd",  //
    ".cccccdd.",  //
    "..cccdd..",  //
    "...cdd...",  //
    "....d....",
};
constexpr int kColumns = 9;
constexpr int kRows = int(std::size(kArt));

// Each leaf is one picture, cut from the rows above the heart.
constexpr std::string_view kLeftLeaf[] = {"gg", ".g"};
constexpr std::string_view kRightLeaf[] = {"GG", "G."};
constexpr int kLeftLeafColumn = 2;
constexpr int kRightLeafColumn = 5;

struct Paint {
    char key;
    Rgba8 colour;
    int number;  // what the pale cell shows, as a level's cell does
};
constexpr Paint kPaints[] = {
    {'l', {255, 143, 127, 255}, 1}, {'h', {255, 200, 190, 255}, 2}, {'c', {255, 111, 97, 255}, 3},
    {'d', {229, 87, 74, 255}, 4},   {'s', {86, 146, 104, 255}, 5},  {'g', {132, 204, 146, 255}, 6},
    {'G', {76, 175, 130, 255}, 7},
};

constexpr float kCell = 56;    // canvas units; the rest of the pitch is the gap
constexpr float kRadius = 14;  // a cell's corner, as on the board
constexpr Color kPale = Color::FromBytes(241, 232, 228);
constexpr float kNumberSize = 30;

// --- timing, seconds from the first frame
constexpr float kWaveStart = 0.08f;
constexpr float kWaveStep = 0.032f;  // per diagonal, top left first
constexpr float kPop = 0.26f;
constexpr float kStemStart = 0.46f;
constexpr float kStemStep = 0.05f;  // per cell, from the heart upwards
constexpr int kStemBase = 3;        // the row the stem grows from, in the heart's notch
constexpr float kLeavesStart = 0.56f;

std::optional<Paint> PaintOf(char key) {
    for (const Paint& p : kPaints)
        if (p.key == key) return p;
    return std::nullopt;
}

Color ColourOf(Rgba8 c) {
    return Color::FromBytes(c.r, c.g, c.b, c.a);
}

std::optional<Rgba8> LeafColour(char key) {
    std::optional<Paint> paint = PaintOf(key);
    if (!paint) return std::nullopt;
    return paint->colour;
}

bool IsLeaf(char key) {
    return key == 'g' || key == 'G';
}

// A cell's rectangle in the emblem: its centre, from the emblem's top left.
RectTransform* PlaceCell(GameObject* parent, std::string_view name, int column, int row) {
    RectTransform* rt = Ui::Object(parent, name);
    const Vec2 centre{(column + 0.5f) * SplashEmblem::kPitch, -(row + 0.5f) * SplashEmblem::kPitch};
    Ui::Anchor(rt, {0, 1}, {0, 1}, {0.5f, 0.5f}, centre, {kCell, kCell});
    return rt;
}

// Grows from half its size while it fades in. Not from nothing: a rounded cell keeps its
// corner radius when scaled, so a tiny one would show as a pill, not as a small cell.
void Pop(GameObject* o, float delay, float duration = kPop) {
    constexpr Vec3 kFrom{0.5f, 0.5f, 1};
    o->SetLocalScale(kFrom);
    TweenSpec pop = Tweens::ScaleTo(kFrom, {1, 1, 1}, duration, Ease::OutBack);
    pop.delay = delay;
    Tweens::Play(o, "PopIn", pop);
    if (auto* graphic = o->GetComponent<Graphic>()) graphic->color.a = 0;
    TweenSpec fade = Tweens::FadeTo(0, 1, duration * 0.6f, Ease::OutQuad);
    fade.delay = delay;
    Tweens::Play(o, "FadeIn", fade);
}

RoundedPanel* Cell(GameObject* parent, std::string_view name, int column, int row, Color colour) {
    auto* cell = PlaceCell(parent, name, column, row)->gameObject()->AddComponent<RoundedPanel>();
    cell->radius = kRadius;
    cell->color = colour;
    cell->raycastTarget = false;
    return cell;
}

// The uncoloured picture: every cell pale, with its number.
void BuildPaleCells(GameObject* root) {
    GameObject* pale = Ui::Object(root, "PaleCells")->gameObject();
    Ui::Stretch(Ui::Rt(pale));
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            std::optional<Paint> paint = PaintOf(kArt[row][size_t(column)]);
            if (!paint) continue;
            GameObject* cell = Cell(pale, "Pale", column, row, kPale)->gameObject();
            Text* number = Ui::Label(cell, "Number", std::to_string(paint->number), kNumberSize,
                                     Theme::InkSoft.WithAlpha(0.75f));
            Ui::Stretch(Ui::Rt(number->gameObject()));
        }
    }
}

// The heart and the stem, cell by cell, each popping in on its turn.
void BuildColouredCells(GameObject* root) {
    GameObject* painted = Ui::Object(root, "Cells")->gameObject();
    Ui::Stretch(Ui::Rt(painted));
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const char key = kArt[row][size_t(column)];
            std::optional<Paint> paint = PaintOf(key);
            if (!paint || IsLeaf(key)) continue;
            GameObject* cell =
                Cell(painted, "Cell", column, row, ColourOf(paint->colour))->gameObject();
            // The stem grows upwards out of the heart once the wave has passed it.
            const float delay = key == 's' ? kStemStart + kStemStep * float(kStemBase - row)
                                           : kWaveStart + kWaveStep * float(column + row);
            Pop(cell, delay);
        }
    }
}

// One leaf: a picture of its cells, opening from the corner that touches the stem.
GameObject* BuildLeaf(GameObject* root, std::string_view name,
                      std::span<const std::string_view> rows, int column, Vec2 pivot) {
    CellArtBitmap::Style style;
    style.pitch = int(SplashEmblem::kPitch);
    style.cell = int(kCell);
    style.radius = kRadius;
    Bitmap art = CellArtBitmap::Make(rows, LeafColour, style);
    const std::string spriteName = "Splash/" + std::string(name);
    const Sprite* sprite =
        Assets::SpriteFromImage(spriteName, art.Width(), art.Height(), art.Bytes(), Filter::Linear);
    const Vec2 size{float(art.Width()), float(art.Height())};
    Image* leaf = Ui::Image(root, name, *sprite, size);
    leaf->raycastTarget = false;
    // The picture starts at its first cell's corner, half a gap inside the cell's pitch.
    const float margin = (SplashEmblem::kPitch - kCell) * 0.5f;
    const Vec2 topLeft{column * SplashEmblem::kPitch + margin, -margin};
    const Vec2 at{topLeft.x + pivot.x * size.x, topLeft.y - (1 - pivot.y) * size.y};
    Ui::Anchor(Ui::Rt(leaf->gameObject()), {0, 1}, {0, 1}, pivot, at, size);
    Pop(leaf->gameObject(), kLeavesStart, kPop * 1.2f);
    return leaf->gameObject();
}

}  // namespace

Bitmap SplashEmblem::IconPicture() {
    constexpr int kSide = 640;
    CellArtBitmap::Style style;
    style.pitch = 56;
    style.cell = 50;
    style.radius = 12;
    const Bitmap art = CellArtBitmap::Make(kArt, LeafColour, style);
    // The emblem in the middle of a cream square, as a launcher shows an app's icon.
    constexpr Rgba8 kCream{255, 247, 243, 255};
    Bitmap icon(kSide, kSide);
    const int left = (kSide - art.Width()) / 2, top = (kSide - art.Height()) / 2;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const bool inside =
                x >= left && y >= top && x < left + art.Width() && y < top + art.Height();
            const Rgba8 a = inside ? art.GetPixel(x - left, y - top) : Rgba8{0, 0, 0, 0};
            auto mix = [&a](std::uint8_t over, std::uint8_t under) {
                return std::uint8_t((over * a.a + under * (255 - a.a) + 127) / 255);
            };
            icon.SetPixel(x, y, {mix(a.r, kCream.r), mix(a.g, kCream.g), mix(a.b, kCream.b), 255});
        }
    return icon;
}

SplashEmblem::Parts SplashEmblem::Build(GameObject* parent, Vec2 offset) {
    const Vec2 size{kColumns * kPitch, kRows * kPitch};
    RectTransform* rt = Ui::Object(parent, "Emblem", size);
    rt->anchoredPosition = offset;
    Parts parts;
    parts.root = rt->gameObject();
    BuildPaleCells(parts.root);
    BuildColouredCells(parts.root);
    parts.leave1 = BuildLeaf(parts.root, "Leave1", kLeftLeaf, kLeftLeafColumn, {1, 0});
    parts.leave2 = BuildLeaf(parts.root, "Leave2", kRightLeaf, kRightLeafColumn, {0, 0});
    // The whole picture settles in as its cells arrive.
    Tweens::Play(parts.root, "Settle", Tweens::ScaleTo({0.94f, 0.94f, 1}, {1, 1, 1}, 0.6f));
    return parts;
}

}  // namespace tv
