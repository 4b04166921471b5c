// Encoders: what PNG writes must come back bit for bit, and neither encoder may write a picture
// the decoders would refuse to read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ImageCodec.h"
#include "platform/Log.h"

namespace tv {
namespace {

// Every channel varies independently, and some pixels are fully transparent yet coloured, so a
// premultiplying or alpha-dropping encoder would show.
Bitmap Pattern(int width, int height) {
    Bitmap image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The casts keep the low 8 bits, so values wrap: x = 7, y = 0 gives red 259 - 256 = 3.
            // Where x + y is a multiple of 3 alpha is 0, yet colour remains: pixel (1, 2) is {39,
            // 106, 33, 0}.
            image.SetPixel(
                x, y,
                {static_cast<std::uint8_t>(x * 37 + y), static_cast<std::uint8_t>(y * 53),
                 static_cast<std::uint8_t>((x ^ y) * 11),
                 static_cast<std::uint8_t>((x + y) % 3 == 0 ? 0 : x * 7 + 1)});
        }
    }
    return image;
}

TEST(PngEncode, DecodesBackToTheSamePixels) {
    // 7 x 3 and 3 x 7 would expose swapped sides. The two long sizes show that kMaxImageSide
    // itself is still allowed on either axis, with the other side small to keep the pictures
    // cheap.
    const std::pair<int, int> sizes[] = {
        {1, 1}, {7, 3}, {3, 7}, {64, 64}, {kMaxImageSide, 2}, {1, kMaxImageSide}};
    for (auto [width, height] : sizes) {
        const Bitmap original = Pattern(width, height);
        Result<ImageBytes> png = EncodePng(original);
        ASSERT_TRUE(png.ok()) << png.error();
        Result<Bitmap> back = DecodePng(*png);
        ASSERT_TRUE(back.ok()) << back.error();
        EXPECT_TRUE(*back == original) << width << " x " << height;
    }
}

TEST(ImageEncode, RefusesPicturesTheDecodersWouldNotReadBack) {
    // An empty picture, one with only its width zero, and one pixel too many on each axis in turn.
    const Bitmap refused[] = {Bitmap(), Bitmap(0, 5), Bitmap(kMaxImageSide + 1, 1),
                              Bitmap(1, kMaxImageSide + 1)};
    for (const Bitmap& image : refused) {
        // Made anew for each picture, so a message logged for an earlier one cannot satisfy the
        // checks below.
        LogCapture log;
        Result<ImageBytes> png = EncodePng(image);
        Result<ImageBytes> jpeg = EncodeJpeg(image);
        EXPECT_FALSE(png.ok());
        EXPECT_FALSE(jpeg.ok());
        EXPECT_TRUE(log.Contains("Image encode failed: " + png.error()));
        EXPECT_TRUE(log.Contains("Image encode failed: " + jpeg.error()));
    }
}

TEST(ImageEncode, JpegQualityOutsideItsRangeIsRefused) {
    const Bitmap image = Pattern(8, 8);
    // 0 and 101 lie directly outside the accepted range, whose ends 1 and 100 are tried below. The
    // picture itself is valid, so the error has to name the quality.
    for (int quality : {0, -5, 101}) {
        Result<ImageBytes> jpeg = EncodeJpeg(image, quality);
        ASSERT_FALSE(jpeg.ok()) << quality;
        EXPECT_NE(jpeg.error().find("quality"), std::string::npos) << jpeg.error();
    }
    for (int quality : {1, 100}) EXPECT_TRUE(EncodeJpeg(image, quality).ok()) << quality;
}

TEST(Decode, PicksTheDecoderFromTheSignature) {
    const Bitmap image = Pattern(5, 4);
    Result<ImageBytes> png = EncodePng(image);
    Result<ImageBytes> jpeg = EncodeJpeg(image);
    ASSERT_TRUE(png.ok() && jpeg.ok());

    Result<Bitmap> fromPng = Decode(*png);
    ASSERT_TRUE(fromPng.ok()) << fromPng.error();
    // PNG is lossless and must match exactly. JPEG changes colours and drops alpha, so for it only
    // the width is compared.
    EXPECT_TRUE(*fromPng == image);
    Result<Bitmap> fromJpeg = Decode(*jpeg);
    ASSERT_TRUE(fromJpeg.ok()) << fromJpeg.error();
    EXPECT_EQ(fromJpeg->Width(), 5);

    const std::string text = "GIF89a is not supported";
    const std::vector<std::uint8_t> other(text.begin(), text.end());
    // Capturing starts after the successful decodes, so the message found below belongs to the
    // refused text.
    LogCapture log;
    Result<Bitmap> refused = Decode(other);
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(log.Contains("Image decode failed: " + refused.error()));
    // Input with no bytes at all has no signature to look at and must fail as well.
    EXPECT_FALSE(Decode(std::vector<std::uint8_t>{}).ok());
}

}  // namespace
}  // namespace tv
