// Building a board from a picture: numbers, scan order, holes, palette labels, keys.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "board/BoardTestScreen.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextMesh.h"

namespace tv::test {
namespace {

// Opens small pictures, written as rows of letters, as boards in a test app and compares the
// result with hand-worked values. A table of cases checks which number each pixel gets; the single
// tests after it check palette entries, stored keys, cell shapes and the look of selected and
// unselected cells. In each test the app is created first, the screen is built on it, and
// preferences or marker objects that should affect a board are set before the picture is opened.
struct NumberingCase {
    const char* what;
    std::vector<std::string> rows;  // top row first
    // Expected number per cell, rows top first; 0 = hole.
    std::vector<std::vector<int>> numbers;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// NumberingCase; without it a failing case is printed as raw bytes.
void PrintTo(const NumberingCase& c, std::ostream* out) {
    *out << c.what;
}

// "alpha 1/255 is a cell" -> Alpha1255IsACell: a test name made of the case's words.
std::string CaseName(const ::testing::TestParamInfo<NumberingCase>& info) {
    // GoogleTest accepts only letters, digits and underscores in these names and needs them unique
    // within the suite, so two descriptions must differ in more than punctuation or capitals.
    std::string name;
    bool wordStart = true;
    for (const char* c = info.param.what; *c; ++c) {
        // The cast matters: isalnum and toupper are undefined for a negative char.
        const bool alnum = std::isalnum(static_cast<unsigned char>(*c)) != 0;
        if (alnum) name += wordStart ? char(std::toupper(static_cast<unsigned char>(*c))) : *c;
        // Only a space starts a new word. A slash or comma is dropped and the next character kept
        // as it is, which is how "1/255" becomes 1255.
        wordStart = *c == ' ';
    }
    return name;
}

class Numbering : public ::testing::TestWithParam<NumberingCase> {};

TEST_P(Numbering, CellsGetTheNumberOfTheirColourInScanOrder) {
    const NumberingCase& c = GetParam();
    // Declared before the screen that uses it, so it is destroyed after it.
    TestApp app;
    BoardTestScreen screen(app);
    screen.Open(Picture(c.rows), "Level1");
    Game& game = screen.game();
    const int h = int(c.rows.size());
    int maxNumber = 0;
    for (int row = 0; row < h; ++row) {
        // The width comes from the first row, and the expected numbers are indexed without a
        // check: every row of a case, in both tables, needs this length.
        for (int x = 0; x < int(c.rows[0].size()); ++x) {
            // Cases list the top row first while the board counts y from the bottom: with two
            // rows, row 0 is y 1.
            const int y = h - 1 - row;
            const int want = c.numbers[size_t(row)][size_t(x)];
            Pixel* p = game.PixelAt(x, y);
            if (want == 0) {
                EXPECT_EQ(p, nullptr) << c.what << ": hole at " << x << "," << y;
                continue;
            }
            // ASSERT rather than EXPECT, because the next line dereferences the cell.
            ASSERT_NE(p, nullptr) << c.what << ": cell at " << x << "," << y;
            EXPECT_EQ(p->ID(), want) << c.what << ": cell " << x << "," << y;
            maxNumber = std::max(maxNumber, want);
        }
    }
    // A picture of holes leaves maxNumber at 0, so the board must then report no numbers, a next
    // ID of 1 and an empty palette.
    EXPECT_EQ(game.allSwatchID, maxNumber) << c.what;
    EXPECT_EQ(game.ID, maxNumber + 1) << c.what;
    EXPECT_EQ(int(game.ColorButtonsHolder->ChildCount()), maxNumber) << c.what;
}

// Traced for the first case: column 0 has a hole below R, so R is 1; column 1 gives B 2, then G 3;
// column 2 reuses 3 and 2.
INSTANTIATE_TEST_SUITE_P(
    Board, Numbering,
    ::testing::Values(
        // Columns from the left, each from the bottom row up: (0, 1) is scanned before (1, 0).
        NumberingCase{"first colour in column order", {"RGB", ".BG"}, {{1, 3, 2}, {0, 2, 3}}},
        NumberingCase{"alpha 1/255 is a cell, alpha 0 a hole", {"a.", "aa"}, {{1, 0}, {1, 1}}},
        NumberingCase{"same red at two alphas is two numbers", {"Rr", "rR"}, {{2, 1}, {1, 2}}},
        NumberingCase{
            "a picture of holes only gives an empty board", {"..", ".."}, {{0, 0}, {0, 0}}}),
    CaseName);

TEST(Board, PaletteLabelsFollowNumberOrderAndCellKeysNameLevelColumnRow) {
    TestApp app;
    BoardTestScreen screen(app);
    // Each column is one colour, so column x carries number x + 1 and every number has two cells.
    screen.Open(Picture({"RGBYK", "RGBYK"}), "Level12");
    for (int k = 1; k <= 5; ++k) {
        ColorSwatch& e = screen.entry(k);
        EXPECT_EQ(e.ID(), k);
        EXPECT_EQ(e.Text->text, std::to_string(k)) << "child " << k - 1 << " carries label k";
        EXPECT_EQ(e.PixelsCount, 2);
    }
    EXPECT_EQ(screen.game().ColorNumber(Color::FromBytes(0, 0, 255)), 3);
    // One step of alpha is enough to miss; 0 is the answer for a colour the board lacks.
    EXPECT_EQ(screen.game().ColorNumber(Color::FromBytes(0, 0, 255, 254)), 0) << "exact alpha";
    EXPECT_EQ(screen.game().ColorNumber({0.5f, 0.5f, 0.5f, 1}), 0);
    EXPECT_EQ(screen.cell(3, 1).PlayerPrefID(), "Level12_3_1");
    EXPECT_EQ(screen.cell(3, 1).NumberText(), "4");
    // Cells are the holder's children in scan order.
    GameObject* holder = screen.game().PixelsHolder.Get();
    // With two full rows, the cell at x, y is child 2x + y.
    EXPECT_EQ(holder->GetChild(1), screen.cell(0, 1).gameObject());
    EXPECT_EQ(holder->GetChild(2), screen.cell(1, 0).gameObject());
}

TEST(Board, StoredShapeGivesEveryCellItsSpritesAndShowsItsMarkers) {
    TestApp app;
    BoardTestScreen screen(app);
    GameManager& gm = screen.manager();
    World& w = app.GetWorld();
    ObjRef* markers[] = {&gm.ActiveSquareGP, &gm.ActiveCircleGP, &gm.LevelCompleteActiveCircle,
                         &gm.LevelCompleteActivePolygon};
    for (ObjRef* m : markers) *m = w.Create("Marker");
    // Stored before the opening, which picks the sprites and markers from this key.
    app.Prefs().SetString("Level31_CurrentShapeGP", "Circle");
    screen.Open(Picture({"RG"}), "Level31");
    for (int x = 0; x < 2; ++x) {
        EXPECT_EQ(screen.cell(x, 0).FaceSprite(), Assets::Sprite("CellCircle"));
        EXPECT_EQ(screen.cell(x, 0).BorderSprite(), Assets::Sprite("CellCircleBorder"));
    }
    EXPECT_FALSE(gm.ActiveSquareGP->ActiveSelf());
    EXPECT_TRUE(gm.ActiveCircleGP->ActiveSelf());
    EXPECT_TRUE(gm.LevelCompleteActiveCircle->ActiveSelf());
    EXPECT_FALSE(gm.LevelCompleteActivePolygon->ActiveSelf());

    // Any other value keeps the template's look.
    screen.Leave();
    app.Prefs().SetString("Level32_CurrentShapeGP", "circle");
    screen.Open(Picture({"RG"}), "Level32");
    EXPECT_EQ(screen.cell(0, 0).FaceSprite(), Assets::Sprite("CellSquare"));
}

TEST(Board, ABoardWithoutAStoredShapeMarksTheSquareItIsDrawnIn) {
    // The first opening writes the shape key only after the build; an unknown word keeps the
    // square too. Either way the drawer marks the square.
    for (const char* stored : {"", "circle"}) {
        SCOPED_TRACE(stored);
        // A fresh app for each pass, so the preferences and markers of one word cannot influence
        // the next.
        TestApp app;
        BoardTestScreen screen(app);
        GameManager& gm = screen.manager();
        World& w = app.GetWorld();
        ObjRef* markers[] = {&gm.ActiveSquareGP, &gm.ActiveCircleGP, &gm.ActiveTriangleGP,
                             &gm.ActivePolygonGP};
        for (ObjRef* m : markers) {
            *m = w.Create("Marker");
            (*m)->SetActive(false);  // as the layout makes them
        }
        if (*stored) app.Prefs().SetString("Level33_CurrentShapeGP", stored);
        screen.Open(Picture({"RG"}), "Level33");
        EXPECT_EQ(screen.cell(0, 0).FaceSprite(), Assets::Sprite("CellSquare"));
        EXPECT_TRUE(gm.ActiveSquareGP->ActiveSelf());
        for (ObjRef* m : {&gm.ActiveCircleGP, &gm.ActiveTriangleGP, &gm.ActivePolygonGP})
            EXPECT_FALSE((*m)->ActiveSelf());
    }
}

TEST(Board, EmptyLevelNameGivesKeysStartingWithUnderscore) {
    TestApp app;
    BoardTestScreen screen(app);
    screen.Open(Picture({"RR", "RR"}), "");
    EXPECT_EQ(screen.cell(1, 0).PlayerPrefID(), "_1_0");
    screen.cell(1, 0).Fill();
    EXPECT_EQ(app.Prefs().GetInt("_1_0"), 5);
    // One of four cells is filled, hence 25; the value is a percentage, not a fraction.
    EXPECT_FLOAT_EQ(app.Prefs().GetFloat("_fillPercentage"), 25);
}

TEST(Board, GrayLookAndSelectionFaces) {
    TestApp app;
    BoardTestScreen screen(app);
    screen.Open(Picture({"RG"}), "Level1");
    Pixel& red = screen.cell(0, 0);
    Pixel& green = screen.cell(1, 0);
    EXPECT_EQ(red.BorderColor().WithAlpha(1), Color::Black()) << "alpha is the frame step's";
    // Number 1 is selected after construction: its cells show the selected face.
    EXPECT_EQ(red.FaceColor(), Pixel::kSelectedFace);
    // An unselected face is a light gray, 0.85 plus 0.15 of the colour's brightness. Pure green
    // has brightness 0.587, which gives about 0.938.
    const float g = 0.85f + 0.15f * 0.587f;
    EXPECT_NEAR(green.FaceColor().r, g, 1e-6);
    EXPECT_EQ(green.FaceColor().a, 1);
    EXPECT_EQ(screen.game().SelectedColorSwatch.Get(), &screen.entry(1));
    EXPECT_TRUE(screen.entry(1).newBorder->ActiveSelf());
    // The selected entry's border takes its own background colour; the unselected one stays white.
    EXPECT_EQ(screen.entry(1).Border->color, screen.entry(1).Background->color);
    EXPECT_EQ(screen.entry(2).Border->color, Color::White());
}

}  // namespace
}  // namespace tv::test
