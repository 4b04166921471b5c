// The board's numbering, palette, camera and stored keys on pictures of every shape and size up
// to the largest side a board takes, each checked against a small computation of its own here,
// written from the rules and not from the board's code: whatever stores the cells, these are
// what the player and the stored progress see.
//
// The big pictures are mostly transparent (a few thousand cells on a side of 1024), so the
// rules are checked at the far columns and rows without building a million cells in a
// sanitised build.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "board/BoardTestScreen.h"
#include "common/BoardLimits.h"
#include "engine/world/DynamicPicture.h"
#include "engine/world/SpriteRenderer.h"
#include "platform/Prefs.h"

namespace tv::test {
namespace {

struct PictureCase {
    const char* what;
    int width, height;
    int opaquePer1000;  // share of pixels that are cells
    int colours;        // distinct colours drawn from (before alpha variants)
};

void PrintTo(const PictureCase& c, std::ostream* out) {
    *out << c.what << " (" << c.width << " x " << c.height << ")";
}

// A picture made by a fixed pseudo-random walk: holes, colours that repeat far apart, the same
// RGB at two alphas, alpha 1/255, and pure white (a cell that counts as filled when built).
Bitmap MakePicture(const PictureCase& c) {
    Bitmap b(c.width, c.height);
    uint32_t state = uint32_t(c.width) * 7919u + uint32_t(c.height) * 104729u + 1;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            if (int(next() % 1000) >= c.opaquePer1000) continue;  // stays transparent
            const uint32_t k = next() % uint32_t(c.colours);
            Rgba8 px{uint8_t(17 * k + 3), uint8_t(250 - 9 * k), uint8_t(k * 53), 255};
            switch (next() % 16) {
                case 0:
                    px.a = 128;
                    break;  // a colour of its own
                case 1:
                    px.a = 1;
                    break;  // still a cell
                case 2:
                    px = {255, 255, 255, 255};
                    break;
                default:
                    break;
            }
            b.SetPixel(x, y, px);
        }
    // The far corners are cells, so the last column and the top row are always on the board.
    b.SetPixel(c.width - 1, 0, {9, 9, 9, 255});
    b.SetPixel(0, 0, {9, 9, 9, 255});
    b.SetPixel(c.width - 1, c.height - 1, {200, 10, 10, 255});
    return b;
}

// What the rules say a board of this picture is.
struct Reference {
    std::vector<int> number;      // [x + y * width] (y from the bottom), 0 for a hole
    std::vector<Rgba8> colourOf;  // [number], index 0 unused
    std::vector<int> groupSize;   // [number]
    std::vector<std::pair<int, int>> cellsInScanOrder;
};

Reference Expect(const Bitmap& picture) {
    Reference r;
    const int w = picture.Width(), h = picture.Height();
    r.number.assign(size_t(w) * size_t(h), 0);
    r.colourOf.push_back({});
    r.groupSize.push_back(0);
    // Numbers in order of first appearance, columns from the left, each from the bottom up; two
    // pixels share a number exactly when all four channels are equal.
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            const Rgba8 px = picture.PixelFromBottom(x, y);
            if (px.a == 0) continue;
            auto found = std::find(r.colourOf.begin() + 1, r.colourOf.end(), px);
            int n = int(found - r.colourOf.begin());
            if (found == r.colourOf.end()) {
                r.colourOf.push_back(px);
                r.groupSize.push_back(0);
            }
            ++r.groupSize[size_t(n)];
            r.number[size_t(x) + size_t(y) * size_t(w)] = n;
            r.cellsInScanOrder.emplace_back(x, y);
        }
    return r;
}

Color ColourOf(Rgba8 px) {
    return {Rgba8::Unit(px.r), Rgba8::Unit(px.g), Rgba8::Unit(px.b), Rgba8::Unit(px.a)};
}

std::string CellKey(const std::string& level, int x, int y) {
    std::string key = level;
    key += '_';
    key += std::to_string(x);
    key += '_';
    key += std::to_string(y);
    return key;
}

class BoardReference : public ::testing::TestWithParam<PictureCase> {};

TEST_P(BoardReference, NumbersPaletteCameraAndKeysFollowTheRules) {
    const PictureCase& c = GetParam();
    const Bitmap picture = MakePicture(c);
    const Reference want = Expect(picture);
    const int numbers = int(want.colourOf.size()) - 1;
    const std::string level = "Level9";
    TestApp app;
    BoardTestScreen screen(app);
    screen.Open(picture, level);
    Game& game = screen.game();

    // Numbering: every pixel, holes included.
    ASSERT_EQ(game.width, c.width);
    ASSERT_EQ(game.height, c.height);
    int wrong = 0;
    for (int y = 0; y < c.height && wrong < 5; ++y)
        for (int x = 0; x < c.width && wrong < 5; ++x) {
            const int n = want.number[size_t(x) + size_t(y) * size_t(c.width)];
            const Pixel* cell = game.PixelAt(x, y);
            const int got = cell ? cell->ID() : 0;
            if (got != n) {
                ++wrong;
                ADD_FAILURE() << "cell " << x << "," << y << ": number " << got << ", want " << n;
            } else if (cell && cell->PixelColor() != ColourOf(want.colourOf[size_t(n)])) {
                ++wrong;
                ADD_FAILURE() << "cell " << x << "," << y << " has another colour";
            }
        }
    EXPECT_EQ(game.CellCount(), int(want.cellsInScanOrder.size()));
    // The holder's children are the cells in scan order (the timer fill walks them so).
    const std::span<GameObject* const> children = game.PixelsHolder->Children();
    ASSERT_EQ(children.size(), want.cellsInScanOrder.size());
    for (size_t i = 0; i < children.size(); i += std::max<size_t>(1, children.size() / 97)) {
        const auto [x, y] = want.cellsInScanOrder[i];
        EXPECT_EQ(children[i]->GetComponent<Pixel>(), game.PixelAt(x, y)) << "child " << i;
    }

    // Palette: one entry per number, child k carrying number k+1 in its colour, groups sized
    // as the picture says.
    EXPECT_EQ(game.allSwatchID, numbers);
    EXPECT_EQ(game.ID, numbers + 1);
    ASSERT_EQ(int(game.ColorButtonsHolder->ChildCount()), numbers);
    for (int n = 1; n <= numbers; ++n) {
        ColorSwatch& entry = screen.entry(n);
        EXPECT_EQ(entry.ID(), n);
        EXPECT_EQ(entry.PixelsCount, want.groupSize[size_t(n)]) << "number " << n;
        EXPECT_EQ(game.ColorNumber(ColourOf(want.colourOf[size_t(n)])), n);
        EXPECT_EQ(game.PixelGroups[n].size(), size_t(want.groupSize[size_t(n)])) << n;
    }
    // Pure white cells count as filled from the start, so white's entry (if any) is done.
    const auto white =
        std::find(want.colourOf.begin() + 1, want.colourOf.end(), Rgba8{255, 255, 255, 255});
    if (white != want.colourOf.end()) {
        EXPECT_TRUE(screen.entry(int(white - want.colourOf.begin())).Completed);
    }

    // Camera: framed on the picture as the rules place it.
    const PanZoom& pz = screen.panZoom();
    const float w = float(c.width), h = float(c.height);
    EXPECT_EQ(pz.camStartPos, (Vec3{w * 0.5f, h / 2.5f, -10}));
    EXPECT_EQ(pz.zoomOutMax, c.width < c.height ? h + 5 : w + 15);
    EXPECT_EQ(screen.camera().orthographicSize, pz.zoomOutMax);
    EXPECT_EQ(pz.MinPosX, 0);
    EXPECT_EQ(pz.MaxPosX, w);
    EXPECT_EQ(pz.MinPosY, 0);
    EXPECT_EQ(pz.MaxPosY, h);
    EXPECT_EQ(pz.TextOpacity, 0);

    // Stored keys: every cell filled leaves exactly the keys <level>_<x>_<y> of the cells that
    // were not white, each holding 5; no other cell key.
    for (const auto& [x, y] : want.cellsInScanOrder)
        if (Pixel* cell = game.PixelAt(x, y)) cell->Fill();
    app.Frames(1);
    std::set<std::string> expectedKeys;
    for (const auto& [x, y] : want.cellsInScanOrder)
        if (want.colourOf[size_t(want.number[size_t(x) + size_t(y) * size_t(c.width)])] !=
            Rgba8{255, 255, 255, 255})
            expectedKeys.insert(CellKey(level, x, y));
    std::set<std::string> cellKeys;
    for (const std::string& key : app.Prefs().Keys())
        if (key.rfind(level + "_", 0) == 0 && std::isdigit(static_cast<unsigned char>(key.back())))
            cellKeys.insert(key);
    EXPECT_EQ(cellKeys.size(), expectedKeys.size());
    EXPECT_TRUE(cellKeys == expectedKeys) << "the stored cell keys differ from the rules' keys";
    for (const std::string& key : expectedKeys) ASSERT_EQ(Prefs::GetInt(key), 5) << key;
    EXPECT_TRUE(game.PixelAt(c.width - 1, c.height - 1)->IsFilledIn());
}

// The looks every cell shows (through its Pixel and in the zoomed-out picture) against the rules
// written out here: a number selected, a cell of another number marked wrong, one filled. Unfilled
// faces are a light gray of the colour, selected ones mid gray with a bold number, a wrong mark
// light red, filled ones the colour without a number; pure white never changes.
TEST_P(BoardReference, FacesNumbersAndThePictureFollowSelectionMarksAndFills) {
    const PictureCase& c = GetParam();
    const Bitmap picture = MakePicture(c);
    const Reference want = Expect(picture);
    TestApp app;
    BoardTestScreen screen(app);
    screen.Open(picture, "Level9");
    Game& game = screen.game();
    const Rgba8 kWhite{255, 255, 255, 255};
    auto numberAt = [&](int x, int y) {
        return want.number[size_t(x) + size_t(y) * size_t(c.width)];
    };
    // The number of the last cell in scan order is selected; the first cell of another number
    // that is not white is marked wrong, the first of a third such number filled.
    const auto [lx, ly] = want.cellsInScanOrder.back();
    const int selected = numberAt(lx, ly);
    int wrongAt = -1, filledAt = -1;
    for (size_t i = 0; i < want.cellsInScanOrder.size(); ++i) {
        const auto [x, y] = want.cellsInScanOrder[i];
        const int n = numberAt(x, y);
        if (n == selected || want.colourOf[size_t(n)] == kWhite) continue;
        if (wrongAt < 0) {
            wrongAt = int(i);
        } else if (filledAt < 0 && n != numberAt(want.cellsInScanOrder[size_t(wrongAt)].first,
                                                 want.cellsInScanOrder[size_t(wrongAt)].second)) {
            filledAt = int(i);
        }
    }
    screen.entry(selected).SelectColorToPaint();
    auto cellAt = [&](int i) {
        const auto [x, y] = want.cellsInScanOrder[size_t(i)];
        return game.PixelAt(x, y);
    };
    if (wrongAt >= 0) cellAt(wrongAt)->FillWrong();
    if (filledAt >= 0) cellAt(filledAt)->Fill();

    const DynamicPicture& shown = *game.View().Picture();
    auto near = [](Color a, Color b) { return Color::DistanceSq(a, b) < 1e-4; };
    int wrong = 0;
    for (size_t i = 0; i < want.cellsInScanOrder.size() && wrong < 5; ++i) {
        const auto [x, y] = want.cellsInScanOrder[i];
        const int n = numberAt(x, y);
        const Color colour = ColourOf(want.colourOf[size_t(n)]);
        const bool white = want.colourOf[size_t(n)] == kWhite;
        const float gray = 0.299f * colour.r + 0.587f * colour.g + 0.114f * colour.b;
        const float light = 0.85f + 0.15f * gray;
        Color face{light, light, light, 1};
        std::string number = std::to_string(n);
        bool bold = false;
        if (int(i) == filledAt) {
            face = colour;
            number.clear();
        } else if (white) {
            face = Color::White();
        } else if (int(i) == wrongAt) {
            face = {1, 170 / 255.0f, 170 / 255.0f, 1};
        } else if (n == selected) {
            face = {0.5f, 0.5f, 0.5f, 1};
            bold = true;
        }
        const Pixel* cell = game.PixelAt(x, y);
        if (!cell || !near(cell->FaceColor(), face) || cell->NumberText() != number ||
            cell->NumberBold() != bold || !near(shown.GetPixel(x, y), face)) {
            ++wrong;
            ADD_FAILURE() << "cell " << x << "," << y << " (number " << n << ") looks otherwise";
        }
    }
    // Holes show nothing in the picture.
    for (int y = 0; y < c.height; y += std::max(1, c.height / 13))
        for (int x = 0; x < c.width; x += std::max(1, c.width / 13))
            if (numberAt(x, y) == 0) {
                EXPECT_EQ(shown.GetPixel(x, y).a, 0) << x << "," << y;
            }
}

const PictureCase kPictures[] = {
    {"one pixel", 1, 1, 1000, 1},
    {"one row", 9, 1, 800, 4},
    {"one column", 1, 9, 800, 4},
    {"small and odd", 7, 5, 700, 6},
    {"wide", 33, 17, 900, 30},
    {"tall", 17, 33, 900, 30},
    {"dense sixty four", 64, 64, 1000, 45},
    {"strip of the largest width", kMaxBoardSide, 3, 400, 20},
    {"strip of the largest height", 3, kMaxBoardSide, 400, 20},
    {"largest square, sparse", kMaxBoardSide, kMaxBoardSide, 3, 60},
    {"largest but one, sparse", kMaxBoardSide - 1, kMaxBoardSide / 2 + 1, 5, 12},
};

INSTANTIATE_TEST_SUITE_P(EverySize, BoardReference, ::testing::ValuesIn(kPictures),
                         [](const ::testing::TestParamInfo<PictureCase>& info) {
                             std::string name;
                             for (const char* ch = info.param.what; *ch; ++ch)
                                 if (std::isalnum(static_cast<unsigned char>(*ch))) name += *ch;
                             return name;
                         });

}  // namespace
}  // namespace tv::test
