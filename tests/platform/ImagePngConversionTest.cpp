// PNG files built byte by byte, for the cases the sample files do not pin down: how each colour
// type becomes 8-bit RGBA, and which chunk damage is forgiven and which is refused.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "platform/ImageCodec.h"

namespace tv {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void PutBig32(Bytes& out, std::uint32_t v) {
    out.insert(out.end(), {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                           static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)});
}

// A zlib stream of stored (uncompressed) blocks: the test needs no compressor of its own.
Bytes Stored(const Bytes& raw) {
    Bytes out = {0x78, 0x01};
    std::size_t pos = 0;
    do {
        const std::size_t n = std::min<std::size_t>(raw.size() - pos, 65535);
        const bool last = pos + n == raw.size();
        out.insert(out.end(), {static_cast<std::uint8_t>(last), static_cast<std::uint8_t>(n),
                               static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(~n),
                               static_cast<std::uint8_t>(~n >> 8)});
        out.insert(out.end(), raw.begin() + pos, raw.begin() + pos + n);
        pos += n;
    } while (pos < raw.size());
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutBig32(out, b << 16 | a);
    return out;
}

class PngBuilder {
public:
    PngBuilder(std::uint32_t width, std::uint32_t height, int depth, int colorType) {
        out_ = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        Bytes header;
        PutBig32(header, width);
        PutBig32(header, height);
        header.insert(header.end(), {static_cast<std::uint8_t>(depth),
                                     static_cast<std::uint8_t>(colorType), 0, 0, 0});
        Chunk("IHDR", header);
    }
    PngBuilder& Chunk(const char* type, const Bytes& data, bool breakCrc = false) {
        PutBig32(out_, static_cast<std::uint32_t>(data.size()));
        const std::size_t start = out_.size();
        out_.insert(out_.end(), type, type + 4);
        out_.insert(out_.end(), data.begin(), data.end());
        PutBig32(out_, Crc32(out_.data() + start, out_.size() - start) ^ (breakCrc ? 1u : 0u));
        return *this;
    }
    // Scanlines as stored: each row starts with its filter byte (0 = none).
    PngBuilder& Rows(const Bytes& raw) { return Chunk("IDAT", Stored(raw)); }
    Bytes End() { return Chunk("IEND", {}).out_; }
    Bytes Unfinished() const { return out_; }

private:
    Bytes out_;
};

constexpr int kGray = 0, kRgb = 2, kPalette = 3, kGrayAlpha = 4;

struct Conversion {
    const char* what;
    Bytes file;
    std::vector<Rgba8> pixels;  // the first row
};

std::vector<Conversion> Conversions() {
    return {
        // 0x10A0 is 16.56 in 8 bits and 0x00C0 is 0.75: rounding gives 17 and 1, where dropping
        // the low byte would give 16 and 0.
        {"16-bit gray rounds to the nearest value",
         PngBuilder(3, 1, 16, kGray).Rows({0, 0x10, 0xA0, 0xFF, 0xFF, 0x00, 0xC0}).End(),
         {{17, 17, 17, 255}, {255, 255, 255, 255}, {1, 1, 1, 255}}},
        {"2-bit gray spreads over the full range",
         PngBuilder(4, 1, 2, kGray).Rows({0, 0b00011011}).End(),
         {{0, 0, 0, 255}, {85, 85, 85, 255}, {170, 170, 170, 255}, {255, 255, 255, 255}}},
        {"gray with alpha",
         PngBuilder(2, 1, 8, kGrayAlpha).Rows({0, 10, 20, 30, 255}).End(),
         {{10, 10, 10, 20}, {30, 30, 30, 255}}},
        // tRNS shorter than the palette: the entries it leaves out are opaque.
        {"palette with partial tRNS",
         PngBuilder(3, 1, 8, kPalette)
             .Chunk("PLTE", {255, 0, 0, 0, 255, 0, 0, 0, 255})
             .Chunk("tRNS", {0x80, 0})
             .Rows({0, 0, 1, 2})
             .End(),
         {{255, 0, 0, 0x80}, {0, 255, 0, 0}, {0, 0, 255, 255}}},
        // The transparent colour is matched on all 16 bits, before rounding to 8.
        {"16-bit colour key",
         PngBuilder(2, 1, 16, kRgb)
             .Chunk("tRNS", {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC})
             .Rows({0, 0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0x12, 0x35, 0x56, 0x78, 0x9A, 0xBC})
             .End(),
         {{0x12, 0x56, 0x9A, 0}, {0x12, 0x56, 0x9A, 255}}},
        // libpng counts an index past the palette as a benign error and reads it as opaque
        // black; the picture still loads.
        {"palette index past the palette",
         PngBuilder(2, 1, 8, kPalette).Chunk("PLTE", {1, 2, 3}).Rows({0, 0, 200}).End(),
         {{1, 2, 3, 255}, {0, 0, 0, 255}}},
        // A gamma of 0.2 would brighten 100 a lot if it were applied; pixels stay as stored.
        {"gAMA is not applied",
         PngBuilder(1, 1, 8, kGray).Chunk("gAMA", {0, 0, 0x4E, 0x20}).Rows({0, 100}).End(),
         {{100, 100, 100, 255}}},
    };
}

TEST(PngConversion, EveryColourTypeBecomesExactRgba) {
    for (const Conversion& c : Conversions()) {
        Result<Bitmap> image = DecodePng(c.file);
        ASSERT_TRUE(image.ok()) << c.what << ": " << image.error();
        ASSERT_EQ(image->Width(), static_cast<int>(c.pixels.size())) << c.what;
        for (int x = 0; x < image->Width(); ++x)
            EXPECT_EQ(image->GetPixel(x, 0), c.pixels[x]) << c.what << ", pixel " << x;
    }
}

struct Damage {
    const char* what;
    Bytes file;
    const char* reason;  // nullptr: the file still decodes
};

std::vector<Damage> Damages() {
    const Bytes row = {0, 7, 8, 9};
    const Bytes palette = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    Bytes trailing = PngBuilder(3, 1, 8, kGray).Rows(row).End();
    trailing.insert(trailing.end(), {'j', 'u', 'n', 'k'});
    return {
        // Ancillary chunks only ever add information we do not use; losing one loses nothing.
        {"broken CRC in an ancillary chunk",
         PngBuilder(3, 1, 8, kGray).Chunk("tEXt", {'a', 0, 'b'}, true).Rows(row).End(), nullptr},
        {"bytes after the end chunk", trailing, nullptr},
        {"broken CRC in the palette",
         PngBuilder(3, 1, 8, kPalette).Chunk("PLTE", palette, true).Rows({0, 0, 1, 2}).End(),
         "PLTE: CRC error"},
        {"broken CRC in the image data",
         PngBuilder(3, 1, 8, kGray).Chunk("IDAT", Stored(row), true).End(), "IDAT: CRC error"},
        {"an unknown critical chunk", PngBuilder(3, 1, 8, kGray).Chunk("CRIT", {1}).Rows(row).End(),
         "CRIT: unhandled critical chunk"},
        {"a palette image without a palette",
         PngBuilder(3, 1, 8, kPalette).Rows({0, 0, 0, 0}).End(), "PLTE"},
        {"too few image rows", PngBuilder(3, 2, 8, kGray).Rows(row).End(), "Not enough image data"},
        {"no end chunk", PngBuilder(3, 1, 8, kGray).Rows(row).Unfinished(), "truncated"},
    };
}

TEST(PngDamage, AncillaryDamageIsForgivenCriticalDamageRefused) {
    for (const Damage& d : Damages()) {
        Result<Bitmap> image = DecodePng(d.file);
        if (!d.reason) {
            ASSERT_TRUE(image.ok()) << d.what << ": " << image.error();
            EXPECT_EQ(image->GetPixel(2, 0), (Rgba8{9, 9, 9, 255})) << d.what;
        } else {
            ASSERT_FALSE(image.ok()) << d.what;
            EXPECT_NE(image.error().find(d.reason), std::string::npos)
                << d.what << ": " << image.error();
        }
    }
}

}  // namespace
}  // namespace tv
