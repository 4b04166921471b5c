// A photo's EXIF orientation: read from the JPEG's APP1 segment in either byte order (anything
// malformed reads as "as stored"), and applied as the eight turns and mirrors, so a phone's
// portrait photo becomes a portrait board.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "creation/ExifOrientation.h"
#include "creation/PictureImport.h"
#include "platform/ImageCodec.h"
#include "platform/ScratchDir.h"

namespace tv {
namespace {

// A JPEG of `picture` with an EXIF segment carrying `orientation` (type `type`) in the given
// byte order, placed right after the start marker. Built byte by byte: GCC 12's release build
// misreads vector inserts of short lists as overflows.
std::vector<std::uint8_t> JpegWith(const Bitmap& picture, int orientation, bool little,
                                   std::uint16_t type = 3) {
    std::vector<std::uint8_t> tiff;
    auto u16 = [&](std::uint32_t v) {
        tiff.push_back(std::uint8_t(little ? v : v >> 8));
        tiff.push_back(std::uint8_t(little ? v >> 8 : v));
    };
    auto u32 = [&](std::uint32_t v) {
        u16(little ? v & 0xFFFF : v >> 16);
        u16(little ? v >> 16 : v & 0xFFFF);
    };
    tiff.push_back(little ? 'I' : 'M');
    tiff.push_back(little ? 'I' : 'M');
    u16(42);
    u32(8);
    u16(2);  // two entries: something else first, then the orientation
    u16(0x010F), u16(2), u32(1), u32(0);
    u16(0x0112), u16(type), u32(1), u16(std::uint32_t(orientation)), u16(0);
    u32(0);
    const std::size_t length = 2 + 6 + tiff.size();
    std::vector<std::uint8_t> out;
    for (int b : {0xFF, 0xD8, 0xFF, 0xE1, int(length >> 8), int(length & 0xFF)})
        out.push_back(std::uint8_t(b));
    for (char c : std::string("Exif\0\0", 6)) out.push_back(std::uint8_t(c));
    for (std::uint8_t b : tiff) out.push_back(b);
    const ImageBytes jpeg = EncodeJpeg(picture).value();
    for (std::size_t i = 2; i < jpeg.size(); ++i) out.push_back(jpeg[i]);
    return out;
}

TEST(ExifOrientationTest, ReadsTheTagInEitherByteOrderAndNothingElse) {
    const Bitmap picture(4, 2);
    EXPECT_EQ(ExifOrientation::Of(JpegWith(picture, 6, true)), 6);
    EXPECT_EQ(ExifOrientation::Of(JpegWith(picture, 8, false)), 8);
    EXPECT_EQ(ExifOrientation::Of(JpegWith(picture, 9, true)), 1) << "no such orientation";
    EXPECT_EQ(ExifOrientation::Of(JpegWith(picture, 6, true, 4)), 1) << "not a short";
    EXPECT_EQ(ExifOrientation::Of(EncodeJpeg(picture).value()), 1) << "no EXIF";
    EXPECT_EQ(ExifOrientation::Of(EncodePng(picture).value()), 1) << "a PNG";
    std::vector<std::uint8_t> cut = JpegWith(picture, 6, true);
    cut.resize(30);
    EXPECT_EQ(ExifOrientation::Of(cut), 1) << "a segment longer than the file";
    EXPECT_EQ(ExifOrientation::Of({}), 1);
}

TEST(ExifOrientationTest, EachOrientationTurnsAndMirrorsAsPhotoViewersDo) {
    // 3 x 2; where the top-left and the top-right pixel land.
    Bitmap picture(3, 2);
    picture.SetPixel(0, 0, {255, 0, 0, 255});
    picture.SetPixel(2, 0, {0, 0, 255, 255});
    struct Case {
        int orientation, width, topLeftX, topLeftY, topRightX, topRightY;
    };
    const Case cases[] = {{1, 3, 0, 0, 2, 0}, {2, 3, 2, 0, 0, 0}, {3, 3, 2, 1, 0, 1},
                          {4, 3, 0, 1, 2, 1}, {5, 2, 0, 0, 0, 2}, {6, 2, 1, 0, 1, 2},
                          {7, 2, 1, 2, 1, 0}, {8, 2, 0, 2, 0, 0}};
    for (const Case& c : cases) {
        const Bitmap turned = ExifOrientation::Apply(picture, c.orientation);
        ASSERT_EQ(turned.Width(), c.width) << c.orientation;
        EXPECT_EQ(turned.GetPixel(c.topLeftX, c.topLeftY), (Rgba8{255, 0, 0, 255}))
            << c.orientation;
        EXPECT_EQ(turned.GetPixel(c.topRightX, c.topRightY), (Rgba8{0, 0, 255, 255}))
            << c.orientation;
    }
}

TEST(ExifOrientationTest, APortraitPhotoStoredOnItsSideOpensUpright) {
    test::ScratchDir dir;
    const std::vector<std::uint8_t> jpeg = JpegWith(Bitmap(40, 20), 6, true);
    test::ScratchDir::Write(dir.File("portrait.jpg"), std::string(jpeg.begin(), jpeg.end()));
    Result<Bitmap> picture = PictureImport::ReadPicture(dir.File("portrait.jpg"));
    ASSERT_TRUE(picture) << picture.error();
    EXPECT_EQ(picture->Width(), 20);
    EXPECT_EQ(picture->Height(), 40);
}

}  // namespace
}  // namespace tv
