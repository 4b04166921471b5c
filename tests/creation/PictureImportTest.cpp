// A picture made into a board of the player's choice: the grid's size and averaging (linear
// light, transparency), the colour reduction (never more colours than chosen, "all" keeps every
// one, near-alike colours merged, the same answer every time), the level name that keeps
// progress apart, and the command line's --grid and --colors.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "common/LevelKind.h"
#include "creation/ColourReducer.h"
#include "creation/PictureGrid.h"
#include "creation/PictureImport.h"
#include "engine/loop/LaunchOptions.h"
#include "library/BoardLaunch.h"
#include "platform/ImageCodec.h"
#include "platform/ScratchDir.h"

namespace tv {
namespace {

using test::ScratchDir;

// Twelve colours in 16-pixel blocks, 8 x 6 blocks: at 32 cells a block is 4 x 4 cells.
constexpr Rgba8 kTwelve[] = {{230, 57, 70, 255},  {241, 250, 238, 255}, {168, 218, 220, 255},
                             {69, 123, 157, 255}, {29, 53, 87, 255},    {255, 183, 3, 255},
                             {251, 133, 0, 255},  {2, 48, 71, 255},     {142, 202, 230, 255},
                             {33, 158, 188, 255}, {120, 200, 80, 255},  {90, 40, 120, 255}};

// Colours run along the blocks, 8 to a row, and start over after twelve: pixel (20, 40) is in
// block 1 + 2 * 8 = 17, which takes colour 5. The default size has 48 blocks, so each colour
// appears four times.
Bitmap Blocks(int width = 128, int height = 96) {
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.SetPixel(x, y, kTwelve[(x / 16 + y / 16 * 8) % 12]);
    return picture;
}

// Collects the distinct colours packed as 0xRRGGBB, so {255, 183, 3} becomes 0xFFB703. Fully
// transparent pixels are holes in the board and do not count, whatever colour they carry.
std::set<std::uint32_t> Colours(const Bitmap& b) {
    std::set<std::uint32_t> out;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            if (Rgba8 p = b.GetPixel(x, y); p.a != 0)
                out.insert(std::uint32_t(p.r) << 16 | std::uint32_t(p.g) << 8 | p.b);
    return out;
}

void WritePng(const std::string& path, const Bitmap& picture) {
    Result<ImageBytes> png = EncodePng(picture);
    ScratchDir::Write(path, std::string(png->begin(), png->end()));
}

TEST(PictureGridTest, TheLongSideTakesTheGridAndTheOtherFollowsTheAspect) {
    struct Case {
        int width, height, grid, cellsWide, cellsHigh;
    };
    const Case cases[] = {
        {4000, 3000, 64, 64, 48}, {3000, 4000, 64, 48, 64},
        {1000, 1000, 16, 16, 16}, {1000, 3, 16, 16, 1},  // never less than one cell
        {5, 3, 128, 128, 77},                            // enlarged
    };
    for (const Case& c : cases) {
        const PictureGrid::Size size = PictureGrid::SizeFor(c.width, c.height, c.grid);
        EXPECT_EQ(size.width, c.cellsWide) << c.width << "x" << c.height;
        EXPECT_EQ(size.height, c.cellsHigh) << c.width << "x" << c.height;
    }
}

TEST(PictureGridTest, CellsAverageInLinearLightAndOnlyMostlyOpaqueCellsStay) {
    // Four 2 x 2 cells: black and white checked; half red and half transparent; a quarter
    // opaque; plain blue, which must come out exactly.
    Bitmap picture(4, 4);
    const Rgba8 black{0, 0, 0, 255}, white{255, 255, 255, 255}, red{255, 0, 0, 255};
    // The transparent pixels are green underneath, so any colour leaking out of them into an
    // average would show.
    const Rgba8 clear{0, 255, 0, 0}, blue{40, 90, 200, 255};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) {
            picture.SetPixel(x, y, (x + y) % 2 ? white : black);
            // Red fills only the left column, so exactly half of this cell is covered. That is
            // still enough to be a cell, and it comes out fully opaque.
            picture.SetPixel(2 + x, y, x == 0 ? red : clear);
            picture.SetPixel(x, 2 + y, x == 0 && y == 0 ? red : clear);
            picture.SetPixel(2 + x, 2 + y, blue);
        }
    const Bitmap grid = PictureGrid::Downscale(picture, 2);
    ASSERT_EQ(grid.Width(), 2);
    // Averaging the stored values would give 128. Half of the linear light, turned back to sRGB,
    // is about 0.735 * 255, which rounds to 188.
    EXPECT_EQ(grid.GetPixel(0, 0), (Rgba8{188, 188, 188, 255})) << "half the light, not 128";
    EXPECT_EQ(grid.GetPixel(1, 0), red) << "transparent pixels lend no colour";
    EXPECT_EQ(grid.GetPixel(0, 1).a, 0) << "a quarter covered is no cell";
    EXPECT_EQ(grid.GetPixel(1, 1), blue);

    const Bitmap blocks = PictureGrid::Downscale(Blocks(), 32);
    // 128 pixels onto 32 cells is 4 pixels per cell, and the 16-pixel blocks begin on cell edges,
    // so no cell mixes two colours.
    EXPECT_EQ(Colours(blocks).size(), 12u) << "uniform areas keep their exact colours";
    // Enlarging: the 16 x 16 picture is a single block of the first colour, and both corners must
    // keep it exactly, with no darkening at the border.
    const Bitmap small = PictureGrid::Downscale(Blocks(16, 16), 32);
    EXPECT_EQ(small.GetPixel(31, 31), kTwelve[0]);
    EXPECT_EQ(small.GetPixel(0, 0), kTwelve[0]);
}

TEST(ColourReducerTest, NeverMoreColoursThanAskedAndAlwaysTheSameOnes) {
    const Bitmap grid = PictureGrid::Downscale(Blocks(), 32);
    // The limits lie below, just below, at and far above the twelve colours present.
    for (int k : {4, 8, 11, 12, 64}) {
        const Bitmap reduced = ColourReducer::Reduce(grid, k);
        EXPECT_LE(Colours(reduced).size(), size_t(k)) << k;
        // One merge is tolerated: at least 3 colours for a limit of 4, and at least 11 for a limit
        // of 12 or 64.
        EXPECT_GE(Colours(reduced).size(), size_t(std::min(k, 12)) - 1)
            << k << ": distinct colours are not merged away";
        // Compares whole pictures, so the cells must get the same colours too, not just the
        // palette.
        EXPECT_EQ(reduced, ColourReducer::Reduce(grid, k)) << k << ": the same every time";
    }
    // A one-cell detail in a colour of its own keeps it while the colours allow: a single
    // magenta eye on a picture of two colours, reduced to four.
    Bitmap detail(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) detail.SetPixel(x, y, kTwelve[x < 8 ? 0 : 4]);
    // One cell of 256. A reducer that weighed colours only by how many cells they cover would drop
    // it first.
    detail.SetPixel(5, 5, {255, 0, 255, 255});
    const Bitmap four = ColourReducer::Reduce(detail, 4);
    EXPECT_EQ(four.GetPixel(5, 5), (Rgba8{255, 0, 255, 255}));
    // Three, not four: the limit is an upper bound, and no colour is made up to reach it.
    EXPECT_EQ(Colours(four).size(), 3u);
}

TEST(ColourReducerTest, ColoursNoPlayerCouldTellApartBecomeOneAndHolesStay) {
    Bitmap grid(8, 2);
    for (int x = 0; x < 8; ++x) {
        // The two reds differ by 2 in red and 1 in green. The row below holds four blue cells and
        // four holes.
        grid.SetPixel(x, 0, x < 4 ? Rgba8{200, 60, 60, 255} : Rgba8{202, 61, 60, 255});
        grid.SetPixel(x, 1, x < 4 ? Rgba8{30, 90, 200, 255} : Rgba8{0, 0, 0, 0});
    }
    const Bitmap reduced = ColourReducer::Reduce(grid, 8);
    // Three colours would fit into the limit of 8, so the reds are merged because they are alike
    // and not because space runs out.
    EXPECT_EQ(Colours(reduced).size(), 2u) << "two reds a player could not tell apart";
    EXPECT_EQ(reduced.GetPixel(6, 1).a, 0);
    EXPECT_EQ(reduced.GetPixel(1, 1), (Rgba8{30, 90, 200, 255}));
    // With kAllColours the merging is skipped as well: both reds and the blue remain.
    EXPECT_EQ(Colours(PictureImport::Reduce(grid, {16, PictureImport::kAllColours})).size(), 3u)
        << "all keeps every colour";
}

TEST(PictureImportTest, TheLevelNameKeepsPicturesAndChoicesApart) {
    const Bitmap picture = Blocks();
    const PictureImport::Choice choice{32, 8};
    const std::string name =
        PictureImport::LevelName("/home/me/Pictures/My Cat.JPG", picture, choice);
    // The folder is dropped, letters are lowered, and the space and the dot become underscores.
    EXPECT_EQ(name.rfind("Image_my_cat_jpg_", 0), 0u) << name;
    EXPECT_TRUE(name.ends_with("_g32c8")) << name;
    EXPECT_EQ(name, PictureImport::LevelName("/elsewhere/My Cat.JPG", picture, choice))
        << "the same picture from anywhere resumes";
    Bitmap other = picture;
    other.SetPixel(0, 0, {1, 2, 3, 255});
    // Each name changes one thing against the first: a single pixel, the grid, or the number of
    // colours. The file name stays the same, so it cannot be what tells them apart.
    const std::string names[] = {
        PictureImport::LevelName("My Cat.JPG", other, choice),
        PictureImport::LevelName("My Cat.JPG", picture, {48, 8}),
        PictureImport::LevelName("My Cat.JPG", picture, {32, PictureImport::kAllColours}),
    };
    for (const std::string& n : names) EXPECT_NE(n, name);
    EXPECT_TRUE(names[2].ends_with("_g32call"));
    // A file named like another kind of level stays a picture of the player's own.
    const LevelKind kind(
        PictureImport::LevelName("ServerLevel Story Part Custom Event.png", picture, choice));
    // The file name holds words that sound like other kinds of level. Were one of them recognised,
    // the player's own picture would be handled as that kind.
    EXPECT_FALSE(kind.IsDownloaded() || kind.IsStory() || kind.IsCustom() || kind.IsEvent() ||
                 kind.IsShipped());
}

TEST(PictureImportTest, TheCommandLineChoosesGridAndColoursOrSaysWhatIsWrong) {
    ScratchDir dir;
    WritePng(dir.File("blocks.png"), Blocks());
    struct Case {
        const char* grid;
        const char* colours;
        bool ok;
        int wide, high, atMost;
    };
    // The accepted rows reach both ends of the ranges, 16 to 128 for the grid and 4 to 64 for the
    // colours, and the refused ones lie just outside or are not a full number or "all". A missing
    // grid means 32. Refused rows leave out the sizes, which are not read for them.
    const Case cases[] = {
        {"32", "8", true, 32, 24, 8},
        {"32", "all", true, 32, 24, 12},
        {"16", nullptr, true, 16, 12, 16},
        {nullptr, "4", true, 32, 24, 4},
        {"128", "64", true, 128, 96, 12},
        {"15", "8", false},
        {"129", "8", false},
        {"32x", "8", false},
        {"32", "3", false},
        {"32", "65", false},
        {"32", "al", false},
    };
    for (const Case& c : cases) {
        // Options are shared by the whole process. Without clearing, a row that leaves out the
        // grid or the colours would still see the previous row's value.
        LaunchOptions::Clear();
        LaunchOptions::Set("image", dir.File("blocks.png"));
        if (c.grid) LaunchOptions::Set("grid", c.grid);
        if (c.colours) LaunchOptions::Set("colors", c.colours);
        const Status prepared = PictureImport::PrepareLaunch();
        // Taken in refused rows too, to show that a failed launch leaves no board waiting.
        std::optional<BoardPicture> board = BoardLaunch::TakePending();
        const std::string what =
            std::string(c.grid ? c.grid : "-") + "/" + (c.colours ? c.colours : "-");
        ASSERT_EQ(prepared.ok(), c.ok) << what << ": " << prepared.error();
        ASSERT_EQ(board.has_value(), c.ok) << what;
        if (!c.ok) continue;
        EXPECT_EQ(board->picture.Width(), c.wide) << what;
        EXPECT_EQ(board->picture.Height(), c.high) << what;
        EXPECT_LE(Colours(board->picture).size(), size_t(c.atMost)) << what;
    }
    LaunchOptions::Clear();
    // From here the options pile up until the next Clear: the grid stays set while the image is
    // first missing, then valid, then joined by a level.
    LaunchOptions::Set("grid", "32");
    EXPECT_FALSE(PictureImport::PrepareLaunch().ok()) << "--grid without --image";
    LaunchOptions::Set("image", dir.File("missing.png"));
    EXPECT_FALSE(PictureImport::PrepareLaunch().ok());
    LaunchOptions::Set("image", dir.File("blocks.png"));
    LaunchOptions::Set("level", "Level2");
    EXPECT_FALSE(PictureImport::PrepareLaunch().ok()) << "--level and --image at once";
    LaunchOptions::Clear();
    LaunchOptions::Set("image", dir.File("blocks.png"));
    ASSERT_TRUE(PictureImport::PrepareLaunch().ok()) << "without a choice: the picture as it is";
    // With neither option the picture keeps its 128 x 96 pixels and its exact colours; the default
    // grid of 32 applies only once one of the two is given.
    EXPECT_EQ(BoardLaunch::TakePending()->picture, Blocks());
    // Leaves no options behind for tests that run later in the same process.
    LaunchOptions::Clear();
}

}  // namespace
}  // namespace tv
