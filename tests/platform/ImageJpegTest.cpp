// JPEG: lossy but close round trips, and refusal of damaged or hostile files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/ImageCodec.h"

namespace tv {
namespace {

// Smooth ramps, the kind of content JPEG keeps well (hard pixel-art edges it does not).
Bitmap Gradient(int width, int height) {
    Bitmap image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetPixel(x, y,
                           {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 5),
                            static_cast<std::uint8_t>(200 - x - y), static_cast<std::uint8_t>(x)});
    return image;
}

struct Difference {
    double mean = 0;
    int max = 0;
};

Difference ColourDifference(const Bitmap& a, const Bitmap& b) {
    Difference d;
    long total = 0;
    for (std::size_t i = 0; i < a.Bytes().size(); ++i) {
        if (i % 4 == 3) continue;
        const int delta = std::abs(int{a.Bytes()[i]} - int{b.Bytes()[i]});
        total += delta;
        d.max = std::max(d.max, delta);
    }
    d.mean = static_cast<double>(total) / static_cast<double>(a.Bytes().size() / 4 * 3);
    return d;
}

TEST(JpegEncode, DecodesCloseToTheOriginalWithOpaqueAlpha) {
    const Bitmap original = Gradient(64, 48);
    Result<ImageBytes> jpeg = EncodeJpeg(original);
    ASSERT_TRUE(jpeg.ok()) << jpeg.error();
    Result<Bitmap> back = DecodeJpeg(*jpeg);
    ASSERT_TRUE(back.ok()) << back.error();
    ASSERT_EQ(back->Width(), 64);
    ASSERT_EQ(back->Height(), 48);

    const Difference d = ColourDifference(original, *back);
    EXPECT_LT(d.mean, 2.0);
    EXPECT_LT(d.max, 16);
    for (std::size_t i = 3; i < back->Bytes().size(); i += 4) ASSERT_EQ(back->Bytes()[i], 255);
}

TEST(JpegEncode, HigherQualityIsCloserAndLarger) {
    const Bitmap original = Gradient(64, 48);
    Result<ImageBytes> low = EncodeJpeg(original, 10);
    Result<ImageBytes> high = EncodeJpeg(original, 95);
    ASSERT_TRUE(low.ok() && high.ok());
    Result<Bitmap> lowBack = DecodeJpeg(*low);
    Result<Bitmap> highBack = DecodeJpeg(*high);
    ASSERT_TRUE(lowBack.ok() && highBack.ok());
    EXPECT_LT(ColourDifference(original, *highBack).mean,
              ColourDifference(original, *lowBack).mean);
    EXPECT_GT(high->size(), low->size());
}

// Our own encoder's output, damaged in the ways a download or a hostile file would be.
ImageBytes GoodJpeg() {
    Result<ImageBytes> jpeg = EncodeJpeg(Gradient(40, 30));
    EXPECT_TRUE(jpeg.ok());
    return jpeg.ok() ? *jpeg : ImageBytes{};
}

// Rewrites the frame header's height and width (big-endian, 3 and 5 bytes past its length).
ImageBytes WithFrameSize(ImageBytes bytes, int width, int height) {
    for (std::size_t i = 0; i + 9 < bytes.size(); ++i) {
        if (bytes[i] == 0xFF && bytes[i + 1] == 0xC0) {
            bytes[i + 5] = static_cast<std::uint8_t>(height >> 8);
            bytes[i + 6] = static_cast<std::uint8_t>(height);
            bytes[i + 7] = static_cast<std::uint8_t>(width >> 8);
            bytes[i + 8] = static_cast<std::uint8_t>(width);
            return bytes;
        }
    }
    ADD_FAILURE() << "no baseline frame header";
    return bytes;
}

ImageBytes Cut(ImageBytes bytes, std::size_t size) {
    bytes.resize(std::min(size, bytes.size()));
    return bytes;
}

TEST(JpegDecode, RefusesDamagedAndOversizedFiles) {
    const ImageBytes good = GoodJpeg();
    ASSERT_TRUE(DecodeJpeg(good).ok());
    struct Case {
        const char* what;
        ImageBytes bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"only the start marker", Cut(good, 2), "JPEG"},
        {"cut in the middle of the pixels", Cut(good, good.size() / 2), "Premature end"},
        {"cut before the end marker", Cut(good, good.size() - 2), "Premature end"},
        {"5000 x 5000 in the header", WithFrameSize(good, 5000, 5000),
         "5000 x 5000 pixels, over the size limit"},
        {"4097 wide", WithFrameSize(good, 4097, 30), "size limit of 4096"},
        {"zero height", WithFrameSize(good, 40, 0), "JPEG"},
        {"a PNG signature", ImageBytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}, "JPEG"},
    };
    for (const Case& c : cases) {
        Result<Bitmap> image = DecodeJpeg(c.bytes);
        ASSERT_FALSE(image.ok()) << c.what;
        EXPECT_NE(image.error().find(c.reason), std::string::npos)
            << c.what << ": " << image.error();
    }
}

// A progressive JPEG of one 8 x 8 gray block, flat mid-gray, written by hand: every Huffman
// table holds a single one-bit code, so each scan's data is the one byte 0x7F. Each AC band
// Ss..Se is sent once or, with refinements, in 14 successive-approximation scans.
ImageBytes ProgressiveGray(bool refineEveryCoefficient) {
    ImageBytes out = {0xFF, 0xD8};
    auto segment = [&out](std::uint8_t marker, std::vector<std::uint8_t> body) {
        const std::size_t length = body.size() + 2;
        out.insert(out.end(), {0xFF, marker, static_cast<std::uint8_t>(length >> 8),
                               static_cast<std::uint8_t>(length)});
        out.insert(out.end(), body.begin(), body.end());
    };
    std::vector<std::uint8_t> quant(65, 1);
    quant[0] = 0x00;  // 8-bit table 0
    segment(0xDB, quant);
    segment(0xC2, {8, 0, 8, 0, 8, 1, 1, 0x11, 0});  // 8 x 8, one component
    std::vector<std::uint8_t> dc = {0x00, 1}, ac = {0x10, 1};
    dc.resize(17, 0);
    ac.resize(17, 0);
    dc.push_back(0x00);  // DC difference category 0
    ac.push_back(0x00);  // end of block
    segment(0xC4, dc);
    segment(0xC4, ac);
    auto scan = [&](int ss, int se, int ah, int al) {
        segment(0xDA, {1, 1, 0x00, static_cast<std::uint8_t>(ss), static_cast<std::uint8_t>(se),
                       static_cast<std::uint8_t>(ah << 4 | al)});
        out.push_back(0x7F);
    };
    auto refined = [&](int ss, int se) {
        scan(ss, se, 0, 13);
        for (int al = 12; al >= 0; --al) scan(ss, se, al + 1, al);
    };
    refined(0, 0);
    if (refineEveryCoefficient) {
        for (int k = 1; k < 64; ++k) refined(k, k);
    } else {
        scan(1, 63, 0, 0);
    }
    out.insert(out.end(), {0xFF, 0xD9});
    return out;
}

TEST(JpegDecode, ProgressiveFileWithFewScansDecodes) {
    Result<Bitmap> image = DecodeJpeg(ProgressiveGray(false));  // 15 scans
    ASSERT_TRUE(image.ok()) << image.error();
    ASSERT_EQ(image->Width(), 8);
    EXPECT_EQ(image->GetPixel(3, 5), (Rgba8{128, 128, 128, 255}));
}

// Every scan is a full pass over the coefficients, so a small file with many scans would make
// a large picture decode for minutes; this one is a valid progression of 896 scans.
TEST(JpegDecode, ProgressiveFileWithTooManyScansIsRefused) {
    Result<Bitmap> image = DecodeJpeg(ProgressiveGray(true));
    ASSERT_FALSE(image.ok());
    EXPECT_NE(image.error().find("scans"), std::string::npos) << image.error();
}

}  // namespace
}  // namespace tv
