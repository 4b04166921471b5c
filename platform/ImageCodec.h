#pragma once
// PNG and JPEG decoding and encoding for pictures that come from files, downloads or the camera,
// so every decoder treats its input as hostile: malformed bytes are refused with a reason (and a
// "Image decode failed: <reason>" warning in the log, unless the caller reports the reason
// itself), never a crash, a hang or a big allocation.
//
// Decoded pixels are exactly as stored: no gamma, colour-profile or background-colour handling.
// Pixel art is compared colour by colour, so a file's gAMA or iCCP must not shift its values.
//
// The images handed out here become engine textures; those are sampled with point (nearest)
// filtering so every pixel picture stays crisp. That choice lives in the engine's texture setup,
// not here.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Result.h"

namespace tv {

// Largest width or height accepted by every decoder and encoder. The check runs on the file
// header, so a hostile file claiming a huge size costs nothing; the pixel buffer of an accepted
// image is at most 4096 * 4096 * 4 bytes.
inline constexpr int kMaxImageSide = 4096;

using ImageBytes = std::vector<std::uint8_t>;

// Every PNG colour type and bit depth; palette transparency becomes alpha, 16-bit channels are
// rounded to 8 bits, interlaced files give the same pixels as their plain twins.
Result<Bitmap> DecodePng(std::span<const std::uint8_t> bytes);
// A PNG scaled down while it is decoded so that neither side is over maxSide (the aspect kept,
// each pixel the source pixel under its centre, as NearestFit says): a thumbnail of a big
// screen then needs maxSide of its rows in memory, never the whole picture. A picture that
// fits comes back whole, as DecodePng gives it.
Result<Bitmap> DecodePngFitting(std::span<const std::uint8_t> bytes, int maxSide);
// Baseline and progressive JPEG, colour or gray; alpha is 255. Corrupt data is refused, not
// patched over.
Result<Bitmap> DecodeJpeg(std::span<const std::uint8_t> bytes);
// Who tells of a refusal: the log (a warning line, as every decoder here does), or the caller,
// which shows the reason in a message of its own and would otherwise have it printed twice.
enum class DecodeRefusal { Logged, ReportedByCaller };

// Picks the decoder from the file signature; anything else is refused.
Result<Bitmap> Decode(std::span<const std::uint8_t> bytes,
                      DecodeRefusal refusal = DecodeRefusal::Logged);

// 8-bit RGBA, not interlaced.
Result<ImageBytes> EncodePng(const Bitmap& image);
// quality 1..100. JPEG has no alpha channel: the stored RGB of every pixel is written as is.
Result<ImageBytes> EncodeJpeg(const Bitmap& image, int quality = 75);

}  // namespace tv
