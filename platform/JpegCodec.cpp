// JPEG through libjpeg-turbo itself rather than SDL2_image: only the library's own calls let us
// check the size from the header before decoding, stop on corrupt data instead of filling the
// rest with gray, bound the work a hostile progressive file can cause, and report the reason.
//
// libjpeg reports errors through its error manager; ours longjmps back. Every function below that
// calls setjmp keeps only plain data in its frame; the structs that own libjpeg's state and the
// pixel buffer live in the callers.
#include "platform/JpegCodec.h"

// jpeglib.h needs size_t and FILE declared first.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

#include <csetjmp>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/ImageCodec.h"

namespace tv {
namespace {

// A progressive file may hold any number of scans, each one a full pass over the coefficients;
// real files use about ten. Many thousands of empty scans would make a tiny file decode for
// minutes, so more than this is refused.
constexpr int kMaxScans = 256;

struct Failure {
    jpeg_error_mgr manager;  // first, so libjpeg's pointer to it is a pointer to the whole
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void OnError(j_common_ptr info) {
    auto* failure = reinterpret_cast<Failure*>(info->err);
    (*info->err->format_message)(info, failure->message);
    std::longjmp(failure->jump, 1);
}

// Level -1 is a warning about corrupt data that libjpeg would patch over (a file cut short gets
// gray rows); such a file is refused instead. Other levels are trace output.
void OnMessage(j_common_ptr info, int level) {
    if (level < 0) OnError(info);
}

void OnProgress(j_common_ptr info) {
    auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (info->is_decompressor && decompress->input_scan_number > kMaxScans) {
        auto* failure = reinterpret_cast<Failure*>(info->err);
        std::snprintf(failure->message, sizeof failure->message, "more than %d scans", kMaxScans);
        std::longjmp(failure->jump, 1);
    }
}

void InstallFailure(Failure& failure, jpeg_error_mgr*& slot) {
    slot = jpeg_std_error(&failure.manager);
    failure.manager.error_exit = OnError;
    failure.manager.emit_message = OnMessage;
}

struct Reader {
    jpeg_decompress_struct info{};
    jpeg_progress_mgr progress{};
    Failure failure{};
    ~Reader() { jpeg_destroy_decompress(&info); }
};

struct Writer {
    jpeg_compress_struct info{};
    Failure failure{};
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    ~Writer() {
        jpeg_destroy_compress(&info);
        std::free(out);
    }
};

bool Refuse(Reader& r, const char* message) {
    std::snprintf(r.failure.message, sizeof r.failure.message, "%s", message);
    return false;
}

// Reads the header, refuses what we will not decode, and starts decompression to RGBA.
bool StartDecode(Reader& r, const std::uint8_t* data, std::size_t size) {
    InstallFailure(r.failure, r.info.err);
    if (setjmp(r.failure.jump)) return false;
    jpeg_create_decompress(&r.info);
    r.progress.progress_monitor = OnProgress;
    r.info.progress = &r.progress;
    jpeg_mem_src(&r.info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&r.info, TRUE);

    if (r.info.image_width == 0 || r.info.image_height == 0)
        return Refuse(r, "the header gives a zero width or height");
    if (r.info.image_width > kMaxImageSide || r.info.image_height > kMaxImageSide) {
        std::snprintf(r.failure.message, sizeof r.failure.message,
                      "the header claims %u x %u pixels, over the size limit of %d per side",
                      r.info.image_width, r.info.image_height, kMaxImageSide);
        return false;
    }
    // libjpeg cannot turn CMYK into RGB, and guessing the inversion convention would be wrong
    // as often as right; cameras and our own encoder never write it.
    const J_COLOR_SPACE space = r.info.jpeg_color_space;
    if (space != JCS_GRAYSCALE && space != JCS_YCbCr && space != JCS_RGB)
        return Refuse(r, "only gray and colour (YCbCr or RGB) JPEG files are supported");
    r.info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&r.info);
    if (r.info.output_components != 4) return Refuse(r, "unexpected output layout");
    return true;
}

bool ReadRows(Reader& r, std::uint8_t* pixels) {
    if (setjmp(r.failure.jump)) return false;
    const std::size_t stride = std::size_t{r.info.output_width} * 4;
    while (r.info.output_scanline < r.info.output_height) {
        JSAMPROW row = pixels + r.info.output_scanline * stride;
        jpeg_read_scanlines(&r.info, &row, 1);
    }
    jpeg_finish_decompress(&r.info);
    return true;
}

bool WriteImage(Writer& w, const Bitmap& image, int quality) {
    InstallFailure(w.failure, w.info.err);
    if (setjmp(w.failure.jump)) return false;
    jpeg_create_compress(&w.info);
    jpeg_mem_dest(&w.info, &w.out, &w.outSize);
    w.info.image_width = static_cast<JDIMENSION>(image.Width());
    w.info.image_height = static_cast<JDIMENSION>(image.Height());
    w.info.input_components = 4;
    w.info.in_color_space = JCS_EXT_RGBA;  // the fourth byte is skipped
    jpeg_set_defaults(&w.info);
    jpeg_set_quality(&w.info, quality, TRUE);
    jpeg_start_compress(&w.info, TRUE);
    while (w.info.next_scanline < w.info.image_height) {
        // libjpeg's row type is not const, but the compressor only reads the rows.
        auto* row = const_cast<JSAMPLE*>(image.Data() + w.info.next_scanline * image.Stride());
        jpeg_write_scanlines(&w.info, &row, 1);
    }
    jpeg_finish_compress(&w.info);
    return true;
}

std::string JpegReason(const char* text) {
    return std::string("JPEG: ") + text;
}

}  // namespace

bool JpegCodec::HasSignature(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

Result<Bitmap> JpegCodec::Decode(std::span<const std::uint8_t> bytes) {
    Reader r;
    if (!StartDecode(r, bytes.data(), bytes.size()))
        return Result<Bitmap>::Fail(JpegReason(r.failure.message));
    const int width = static_cast<int>(r.info.output_width);
    const int height = static_cast<int>(r.info.output_height);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * Bitmap::kChannels);
    if (!ReadRows(r, pixels.data())) return Result<Bitmap>::Fail(JpegReason(r.failure.message));
    return Bitmap(width, height, std::move(pixels));
}

Result<std::vector<std::uint8_t>> JpegCodec::Encode(const Bitmap& image, int quality) {
    Writer w;
    if (!WriteImage(w, image, quality))
        return Result<std::vector<std::uint8_t>>::Fail(JpegReason(w.failure.message));
    return std::vector<std::uint8_t>(w.out, w.out + w.outSize);
}

}  // namespace tv
