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
// byte order, placed right after the start marker.
std::vector<std::uint8_t> JpegWith(const Bitmap& picture, int orientation, bool little,
                                   std::uint16_t type = 3) {
    std::vector<std::uint8_t> tiff;
    auto u16 = [&](std::uint32_t v) {
        if (little)
            tiff.insert(tiff.end(), {std::uint8_t(v), std::uint8_t(v >> 8)});
        else
            tiff.insert(tiff.end(), {std::uint8_t(v >> 8), std::uint8_t(v)});
    };
    auto u32 = [&](std::uint32_t v) {
        if (little)
            u16(v & 0xFFFF), u16(v >> 16);
        else
            u16(v >> 16), u16(v & 0xFFFF);
    };
    tiff.insert(tiff.end(), little ? std::initializer_list<std::uint8_t>{'I', 'I'}
                                   : std::initializer_list<std::uint8_t>{'M', 'M'});
    u16(42);
    u32(8);
    u16(2);  // two entries: something else first, then the orientation
    u16(0x010F), u16(2), u32(1), u32(0);
    u16(0x0112), u16(type), u32(1), u16(std::uint32_t(orientation)), u16(0);
    u32(0);
    std::vector<std::uint8_t> segment = {'E', 'x', 'i', 'f', 0, 0};
    segment.insert(segment.end(), tiff.begin(), tiff.end());
    const std::size_t length = segment.size() + 2;
    const ImageBytes jpeg = EncodeJpeg(picture).value();
    std::vector<std::uint8_t> out = {
        0xFF, 0xD8, 0xFF, 0xE1, std::uint8_t(length >> 8), std::uint8_t(length)};
    out.insert(out.end(), segment.begin(), segment.end());
    out.insert(out.end(), jpeg.begin() + 2, jpeg.end());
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
