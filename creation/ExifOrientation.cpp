/*
 * Walks the segments of a JPEG to the EXIF one, reads the orientation from the TIFF block inside
 * it, and redraws a picture as that number asks. Of checks the segment and hands its payload to
 * FromTiff, which reads through Reader in the byte order the block declares. A failed check on the
 * way gives 1, and Apply returns the picture unchanged for 1, so the two can be chained without a
 * test between them.
 */
#include "creation/ExifOrientation.h"

#include <cstring>

namespace tv {

namespace {

constexpr std::uint16_t kOrientationTag = 0x0112;
constexpr std::uint16_t kShort = 3;

// Reads within [0, size) only; a read past the end gives 0, which no check below accepts.
struct Reader {
    std::span<const std::uint8_t> bytes;
    bool little = false;

    std::uint32_t U16(std::size_t at) const {
        if (at + 2 > bytes.size()) return 0;
        const std::uint32_t a = bytes[at], b = bytes[at + 1];
        return little ? a | b << 8 : a << 8 | b;
    }
    // Both halves go through U16, so a value that straddles the end has its missing half read as
    // 0.
    std::uint32_t U32(std::size_t at) const {
        const std::uint32_t first = U16(at), second = U16(at + 2);
        return little ? first | second << 16 : first << 16 | second;
    }
};

// The orientation in a TIFF block (the EXIF payload), or 1.
int FromTiff(std::span<const std::uint8_t> tiff) {
    if (tiff.size() < 8) return 1;
    Reader r{tiff, tiff[0] == 'I' && tiff[1] == 'I'};
    if (!r.little && !(tiff[0] == 'M' && tiff[1] == 'M')) return 1;
    if (r.U16(2) != 42) return 1;
    // Offsets in a TIFF block count from the block's own start. One that points past the end makes
    // the entry count read 0, so the loop is skipped and the answer is 1.
    const std::size_t ifd = r.U32(4);
    const std::uint32_t entries = r.U16(ifd);
    for (std::uint32_t i = 0; i < entries; ++i) {
        // An entry is 12 bytes: tag 2, type 2, count 4, value 4. The entries follow the two-byte
        // count, so with the directory at 8, entry 1 starts at 8 + 2 + 12 = 22.
        const std::size_t entry = ifd + 2 + std::size_t(i) * 12;
        if (entry + 12 > tiff.size()) return 1;
        if (r.U16(entry) != kOrientationTag) continue;
        // A short sits in the first two bytes of the four-byte value field in either byte order,
        // so U16 is right here where U32 would misread big-endian files.
        const std::uint32_t value = r.U16(entry + 8);
        return r.U16(entry + 2) == kShort && value >= 1 && value <= 8 ? int(value) : 1;
    }
    return 1;
}

}  // namespace

int ExifOrientation::Of(std::span<const std::uint8_t> file) {
    if (file.size() < 4 || file[0] != 0xFF || file[1] != 0xD8) return 1;
    const Reader r{file, false};
    for (std::size_t at = 2; at + 4 <= file.size();) {
        if (file[at] != 0xFF) return 1;
        const std::uint8_t marker = file[at + 1];
        if (marker == 0xDA || marker == 0xD9) return 1;  // the picture itself: no EXIF before it
        // The length counts its own two bytes but not the marker's two. A segment at 2 with length
        // 16 has its body at 6 and the next marker at 2 + 2 + 16 = 20.
        const std::size_t length = r.U16(at + 2);
        if (length < 2) return 1;
        static constexpr std::uint8_t kExif[] = {'E', 'x', 'i', 'f', 0, 0};
        const std::size_t body = at + 4;
        // The length tests must come before memcmp: they keep the comparison inside the file and
        // the subtraction below from wrapping. An APP1 segment with another signature is stepped
        // over like the rest.
        if (marker == 0xE1 && length >= 2 + sizeof kExif && body + length - 2 <= file.size() &&
            std::memcmp(file.data() + body, kExif, sizeof kExif) == 0)
            return FromTiff(file.subspan(body + sizeof kExif, length - 2 - sizeof kExif));
        at += 2 + length;
    }
    return 1;
}

// Works backwards: for each pixel of the result it finds the stored pixel that belongs there, so
// no pixel is left unset. With orientation 6 and a 4 x 3 picture the result is 3 x 4, and its top
// right pixel (2, 0) comes from the stored (0, 0): a quarter turn clockwise.
Bitmap ExifOrientation::Apply(const Bitmap& picture, int orientation) {
    if (orientation < 2 || orientation > 8) return picture;
    const int w = picture.Width(), h = picture.Height();
    const bool swaps = orientation >= 5;
    Bitmap out(swaps ? h : w, swaps ? w : h);
    for (int y = 0; y < out.Height(); ++y)
        for (int x = 0; x < out.Width(); ++x) {
            int sx = x, sy = y;
            switch (orientation) {
                case 2:
                    sx = w - 1 - x;
                    break;
                case 3:
                    sx = w - 1 - x;
                    sy = h - 1 - y;
                    break;
                case 4:
                    sy = h - 1 - y;
                    break;
                case 5:
                    sx = y;
                    sy = x;
                    break;
                case 6:
                    sx = y;
                    sy = h - 1 - x;
                    break;
                case 7:
                    sx = w - 1 - y;
                    sy = h - 1 - x;
                    break;
                case 8:
                    sx = w - 1 - y;
                    sy = x;
                    break;
            }
            out.SetPixel(x, y, picture.GetPixel(sx, sy));
        }
    return out;
}

}  // namespace tv
