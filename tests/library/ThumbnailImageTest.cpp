// Thumbnails are scaled down for the menus by whole pixels: no side over the limit, the aspect
// kept, and every pixel one of the picture's own, taken from under its centre.
#include "library/ThumbnailImage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/DataDir.h"
#include "platform/DataDirectory.h"
#include "platform/ImageCodec.h"
#include "platform/ScratchDir.h"

namespace tv {
namespace {

Rgba8 CellColour(int column, int row) {
    return {std::uint8_t(40 + column * 50), std::uint8_t(30 + row * 60), 90, 255};
}

// A board-like picture of 4 x 4 flat cells.
Bitmap Cells(int width, int height) {
    Bitmap b(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) b.SetPixel(x, y, CellColour(x * 4 / width, y * 4 / height));
    return b;
}

TEST(ThumbnailImage, ScalesDownToTheLimitKeepingTheAspect) {
    const struct {
        int w, h, outW, outH;
    } cases[] = {
        {1080, 1594, 271, 400},  // a phone's board area
        {540, 796, 271, 400},   {1080, 1080, 400, 400}, {400, 400, 400, 400}, {401, 300, 400, 299},
        {300, 200, 300, 200},   {4096, 3, 400, 1},      {3, 4096, 1, 400},
    };
    for (const auto& c : cases) {
        const Bitmap out = ThumbnailImage::Downscale(Bitmap(c.w, c.h));
        EXPECT_EQ(out.Width(), c.outW) << c.w << "x" << c.h;
        EXPECT_EQ(out.Height(), c.outH) << c.w << "x" << c.h;
    }
}

TEST(ThumbnailImage, KeepsEveryCellInItsOwnColourWithoutBlending) {
    const Bitmap source = Cells(1080, 1594);
    const Bitmap out = ThumbnailImage::Downscale(source);
    std::set<std::uint32_t> own;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            const Rgba8 c = CellColour(column, row);
            own.insert(std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b);
            const int x = (2 * column + 1) * out.Width() / 8, y = (2 * row + 1) * out.Height() / 8;
            EXPECT_EQ(out.GetPixel(x, y), c) << "cell " << column << "," << row;
        }
    for (int y = 0; y < out.Height(); ++y)
        for (int x = 0; x < out.Width(); ++x) {
            const Rgba8 p = out.GetPixel(x, y);
            ASSERT_TRUE(own.count(std::uint32_t(p.r) << 16 | std::uint32_t(p.g) << 8 | p.b))
                << "pixel " << x << "," << y << " is a blend";
        }
}

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Decoding to fit gives exactly the pixels of decoding whole and then scaling down, for every
// colour type, bit depth and interlacing of the PngSuite and for limits below, at and above a
// side; only the memory differs.
TEST(ThumbnailImage, DecodingToFitGivesTheDownscaledPixels) {
    const std::filesystem::path suite = std::filesystem::path(TILVANE_TESTDATA_DIR) / "pngsuite";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(suite)) {
        if (entry.path().extension() != ".png") continue;
        const std::vector<std::uint8_t> bytes = ReadFile(entry.path());
        Result<Bitmap> whole = DecodePng(bytes);
        if (!whole) continue;  // the suite's broken files are refused alike, tested elsewhere
        ++files;
        for (int side : {1, 7, 16, 31, 32, 100}) {
            SCOPED_TRACE(entry.path().filename().string() + " to " + std::to_string(side));
            Result<Bitmap> fitted = DecodePngFitting(bytes, side);
            ASSERT_TRUE(fitted.ok()) << fitted.error();
            EXPECT_TRUE(*fitted == ThumbnailImage::Downscale(*whole, side));
        }
    }
    EXPECT_GT(files, 50);
}

// A capture of the biggest screen the encoder writes, read for a tile: it arrives at the
// tile's size with every cell in its own colour.
TEST(ThumbnailImage, ABigCaptureIsReadAtTheTilesSize) {
    test::ScratchDir scratch;
    Result<DataDirectory> dir = DataDirectory::Open(scratch.Path());
    ASSERT_TRUE(dir.ok());
    DataDir::Bind(&*dir);
    const Bitmap source = Cells(kMaxImageSide, 2731);
    Result<ImageBytes> png = EncodePng(source);
    ASSERT_TRUE(png.ok());
    const std::string path = dir->Path("Level7.png");
    ASSERT_TRUE(dir->WriteAllBytes(path, *png).ok());
    Result<Bitmap> loaded = ThumbnailImage::Load(path);
    DataDir::Bind(nullptr);
    ASSERT_TRUE(loaded.ok()) << loaded.error();
    EXPECT_EQ(loaded->Width(), ThumbnailImage::kMaxSide);
    EXPECT_EQ(loaded->Height(), 266);
    EXPECT_TRUE(*loaded == ThumbnailImage::Downscale(source));
}

}  // namespace
}  // namespace tv
