// The decoders against real files: the PngSuite (every colour type, depth and interlacing),
// libpng's own crash files, and hand-broken files; then encode/decode round trips.
#include "platform/ImageCodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Log.h"

namespace tv {
namespace {

namespace fs = std::filesystem;

fs::path TestData(const std::string& folder) {
    return fs::path(TILVANE_TESTDATA_DIR) / folder;
}

std::vector<std::uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << "cannot open " << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The .png files of a test-data folder whose names start with prefix, sorted. A missing folder
// gives no cases here (test discovery must not throw); TestDataIsThere says what is wrong.
std::vector<std::string> PngFiles(const std::string& folder, const std::string& prefix = "") {
    std::vector<std::string> names;
    std::error_code ec;
    if (!fs::is_directory(TestData(folder), ec)) return names;
    for (const auto& entry : fs::directory_iterator(TestData(folder))) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".png" && name.rfind(prefix, 0) == 0) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string TestName(const testing::TestParamInfo<std::string>& info) {
    std::string name = info.param.substr(0, info.param.size() - 4);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// --- PngSuite --------------------------------------------------------------------------------

class PngSuiteFile : public testing::TestWithParam<std::string> {};

TEST_P(PngSuiteFile, Decodes) {
    Result<Bitmap> image = DecodePng(ReadFile(TestData("pngsuite") / GetParam()));
    ASSERT_TRUE(image.ok()) << image.error();
    // Every image of the basic suite is 32 x 32.
    EXPECT_EQ(image->Width(), 32);
    EXPECT_EQ(image->Height(), 32);
}

INSTANTIATE_TEST_SUITE_P(All, PngSuiteFile, testing::ValuesIn(PngFiles("pngsuite")), TestName);

TEST(ImageTestData, TestDataIsThere) {
    for (const char* folder : {"pngsuite", "png-crashers", "png-corrupt"})
        EXPECT_FALSE(PngFiles(folder).empty()) << "no test pictures in " << TestData(folder)
                                               << " (tests/data/images is part of the repository)";
}

// The suite's bad_interlace_conversions.txt names the sub-byte gray and palette images whose
// interlaced conversions go wrong when libpng undoes interlacing on pixels still packed below
// 8 bits. This decoder has libpng expand every pixel to 8-bit RGBA before the interlacing is
// undone, so for it those twins are no exception: they must match exactly like the rest.
class InterlacedTwin : public testing::TestWithParam<std::string> {};

TEST_P(InterlacedTwin, MatchesItsPlainTwinPixelForPixel) {
    const std::string interlaced = GetParam();
    Result<Bitmap> a = DecodePng(ReadFile(TestData("pngsuite") / interlaced));
    Result<Bitmap> b = DecodePng(ReadFile(TestData("pngsuite") / interlaced.substr(1)));
    ASSERT_TRUE(a.ok()) << a.error();
    ASSERT_TRUE(b.ok()) << b.error();
    ASSERT_EQ(a->Width(), b->Width());
    ASSERT_EQ(a->Height(), b->Height());
    EXPECT_TRUE(a->Bytes() == b->Bytes());
}

INSTANTIATE_TEST_SUITE_P(All, InterlacedTwin, testing::ValuesIn(PngFiles("pngsuite", "i")),
                         TestName);

TEST(PngSuite, TransparencyAndOpacityComeThroughAsAlpha) {
    auto alphas = [](const std::string& name) {
        Result<Bitmap> image = DecodePng(ReadFile(TestData("pngsuite") / name));
        std::set<int> seen;
        if (!image.ok()) return seen;
        for (int y = 0; y < image->Height(); ++y)
            for (int x = 0; x < image->Width(); ++x) seen.insert(image->GetPixel(x, y).a);
        return seen;
    };
    // Plain colour files without tRNS are opaque.
    for (const char* name : {"basn0g01.png", "basn2c16.png", "basn3p08.png", "ftp0n3p08.png"})
        EXPECT_EQ(alphas(name), (std::set<int>{255})) << name;
    // A tRNS chunk makes exactly one gray value, colour or palette entry fully transparent,
    // whatever the depth (the 16-bit files compare all 16 bits before rounding to 8).
    for (const char* name : {"ftbbn0g04.png", "ftbwn0g16.png", "ftbrn2c08.png", "ftbbn2c16.png",
                             "ftbbn3p08.png", "ftp1n3p08.png"})
        EXPECT_EQ(alphas(name), (std::set<int>{0, 255})) << name;
}

// --- Hostile files ---------------------------------------------------------------------------

class CrasherFile : public testing::TestWithParam<std::string> {};

// libpng's own crash files: decoding may succeed or fail, but a failure must say why and any
// success must be a sane image. ASan builds turn a bad read or a leak into a failure here.
TEST_P(CrasherFile, DecodesOrIsRefusedCleanly) {
    Result<Bitmap> image = Decode(ReadFile(TestData("png-crashers") / GetParam()));
    if (image.ok()) {
        EXPECT_FALSE(image->Empty());
        EXPECT_LE(image->Width(), kMaxImageSide);
        EXPECT_LE(image->Height(), kMaxImageSide);
    } else {
        EXPECT_FALSE(image.error().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(All, CrasherFile, testing::ValuesIn(PngFiles("png-crashers")), TestName);

// What each broken file must be refused for. Asking for the reason, not just a refusal, catches
// a decoder that refuses everything for one wrong reason (a broken read callback, say).
const std::map<std::string, std::string>& ExpectedReasons() {
    static const std::map<std::string, std::string> reasons = {
        {"xbomb-5000x5000.png", "size limit"},
        {"xbomb-60000x60000.png", "size limit"},
        {"xcolortype-9.png", "IHDR"},
        {"xdepth-0.png", "IHDR"},
        {"xdepth-99.png", "IHDR"},
        {"xempty.png", "empty"},
        {"xhdr-bad-crc.png", "IHDR: CRC error"},
        {"xidat-corrupt-data.png", "IDAT"},
        {"xjpeg-bytes-named-png.png", "JPEG"},
        {"xno-idat.png", "IEND"},
        {"xonly-signature.png", "truncated"},
        {"xsig-bad-signature.png", "Not a PNG"},
        {"xsig-lf-mangled.png", "ASCII conversion"},
        {"xtext-named-png.png", "Not a PNG"},
        {"xtruncated-at-109.png", "truncated"},
        {"xtruncated-at-20.png", "truncated"},
        {"xtruncated-at-33.png", "truncated"},
        {"xtruncated-at-45.png", "truncated"},
        {"xtruncated-at-9.png", "truncated"},
        {"xzero-width.png", "zero width"},
    };
    return reasons;
}

class CorruptFile : public testing::TestWithParam<std::string> {};

TEST_P(CorruptFile, IsRefusedWithItsReasonLogged) {
    auto expected = ExpectedReasons().find(GetParam());
    ASSERT_NE(expected, ExpectedReasons().end()) << "no expected reason listed for this file";
    LogCapture log;
    Result<Bitmap> image = DecodePng(ReadFile(TestData("png-corrupt") / GetParam()));
    ASSERT_FALSE(image.ok());
    EXPECT_NE(image.error().find(expected->second), std::string::npos) << image.error();
    EXPECT_TRUE(log.Contains("Image decode failed: " + image.error()));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

INSTANTIATE_TEST_SUITE_P(All, CorruptFile, testing::ValuesIn(PngFiles("png-corrupt", "x")),
                         TestName);

// A bomb must be refused from its header alone: cut after IHDR, the file gets the same answer,
// so nothing past the header (and no pixel buffer) was ever touched.
TEST(PngBomb, IsRefusedFromTheHeaderAlone) {
    for (const char* name : {"xbomb-5000x5000.png", "xbomb-60000x60000.png"}) {
        const std::vector<std::uint8_t> bytes = ReadFile(TestData("png-corrupt") / name);
        ASSERT_GE(bytes.size(), 33u) << name << " is missing or short";
        const std::vector<std::uint8_t> header(bytes.begin(), bytes.begin() + 33);
        Result<Bitmap> whole = DecodePng(bytes);
        Result<Bitmap> cut = DecodePng(header);
        ASSERT_FALSE(whole.ok()) << name;
        EXPECT_NE(whole.error().find("4096"), std::string::npos) << whole.error();
        EXPECT_EQ(cut.error(), whole.error()) << name;
    }
}

TEST(PngCorrupt, TheValidSiblingDecodesToItsKnownPixels) {
    Result<Bitmap> image = DecodePng(ReadFile(TestData("png-corrupt") / "ok-6x4-rgba.png"));
    ASSERT_TRUE(image.ok()) << image.error();
    ASSERT_EQ(image->Width(), 6);
    ASSERT_EQ(image->Height(), 4);
    // Red steps by 40 to the right, green by 60 downwards from the top row, blue is 128, and
    // one pixel per row (a diagonal plus the top-right corner) is fully transparent.
    const std::set<std::pair<int, int>> clear = {{0, 0}, {5, 0}, {4, 1}, {3, 2}, {2, 3}};
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) {
            const std::uint8_t alpha = clear.count({x, y}) ? 0 : 255;
            const Rgba8 want{static_cast<std::uint8_t>(40 * x), static_cast<std::uint8_t>(60 * y),
                             128, alpha};
            EXPECT_EQ(image->GetPixel(x, y), want) << "pixel " << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace tv
