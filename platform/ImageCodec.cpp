/*
 * Puts shared checks and a single log line around the PNG and JPEG codecs. The Unlogged helpers
 * turn away empty input and call the codec; the public decoders pass the outcome through
 * LogIfFailed, so a refusal is logged once, at the outermost call. Encoders run CheckEncodable
 * first, and its refusals and the codec's own both leave through RefuseEncode. No state is kept
 * between calls.
 */
#include "platform/ImageCodec.h"

#include <string>
#include <utility>

#include "platform/JpegCodec.h"
#include "platform/Log.h"
#include "platform/PngCodec.h"

namespace tv {
namespace {

Result<Bitmap> LogIfFailed(Result<Bitmap> result) {
    if (!result.ok()) Log::Warning("Image decode failed: " + result.error());
    return result;
}

// Logs first, since the reason is moved into the result afterwards.
Result<ImageBytes> RefuseEncode(std::string reason) {
    Log::Warning("Image encode failed: " + reason);
    return Result<ImageBytes>::Fail(std::move(reason));
}

// An encoder never writes what the decoders would refuse to read back.
Status CheckEncodable(const Bitmap& image) {
    if (image.Empty()) return Status::Fail("the image is empty");
    // A side of exactly 4096 passes; 4097 is refused.
    if (image.Width() > kMaxImageSide || image.Height() > kMaxImageSide)
        return Status::Fail("the image is over the size limit of " + std::to_string(kMaxImageSide) +
                            " pixels per side");
    return Status::Ok();
}

// The default maxSide of 0 means no limit to NearestFit, so the picture keeps its full size.
Result<Bitmap> UnloggedPng(std::span<const std::uint8_t> bytes, int maxSide = 0) {
    if (bytes.empty()) return Result<Bitmap>::Fail("PNG: the file is empty");
    // libpng would only say "Not a PNG file"; this mix-up is common enough to name.
    if (JpegCodec::HasSignature(bytes))
        return Result<Bitmap>::Fail("PNG: the bytes are a JPEG file, not a PNG");
    return PngCodec::Decode(bytes, maxSide);
}

Result<Bitmap> UnloggedJpeg(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return Result<Bitmap>::Fail("JPEG: the file is empty");
    return JpegCodec::Decode(bytes);
}

Result<Bitmap> UnloggedAny(std::span<const std::uint8_t> bytes) {
    if (PngCodec::HasSignature(bytes)) return UnloggedPng(bytes);
    if (JpegCodec::HasSignature(bytes)) return UnloggedJpeg(bytes);
    // Empty input matches neither signature, so it gets this far and needs its own reason.
    if (bytes.empty()) return Result<Bitmap>::Fail("the file is empty");
    return Result<Bitmap>::Fail("neither a PNG nor a JPEG signature");
}

}  // namespace

Result<Bitmap> DecodePng(std::span<const std::uint8_t> bytes) {
    return LogIfFailed(UnloggedPng(bytes));
}

Result<Bitmap> DecodePngFitting(std::span<const std::uint8_t> bytes, int maxSide) {
    return LogIfFailed(UnloggedPng(bytes, maxSide));
}

Result<Bitmap> DecodeJpeg(std::span<const std::uint8_t> bytes) {
    return LogIfFailed(UnloggedJpeg(bytes));
}

Result<Bitmap> Decode(std::span<const std::uint8_t> bytes, DecodeRefusal refusal) {
    Result<Bitmap> result = UnloggedAny(bytes);
    return refusal == DecodeRefusal::Logged ? LogIfFailed(std::move(result)) : result;
}

Result<ImageBytes> EncodePng(const Bitmap& image) {
    if (Status s = CheckEncodable(image); !s) return RefuseEncode("PNG: " + s.error());
    Result<ImageBytes> out = PngCodec::Encode(image);
    // The codec's reason already starts with "PNG: ", so no prefix is added, unlike for
    // CheckEncodable's.
    if (!out) return RefuseEncode(out.error());
    return out;
}

Result<ImageBytes> EncodeJpeg(const Bitmap& image, int quality) {
    if (Status s = CheckEncodable(image); !s) return RefuseEncode("JPEG: " + s.error());
    // libjpeg would silently clamp the value instead, encoding 0 as 1 and 150 as 100.
    if (quality < 1 || quality > 100)
        return RefuseEncode("JPEG: quality " + std::to_string(quality) + " is outside 1..100");
    Result<ImageBytes> out = JpegCodec::Encode(image, quality);
    if (!out) return RefuseEncode(out.error());
    return out;
}

}  // namespace tv
