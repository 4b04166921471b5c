// PNG through libpng itself rather than SDL2_image: only libpng's own calls let us cap the image
// size and chunk allocations before anything big is allocated, skip the ancillary chunks we never
// use (and their decompression), leave gamma alone, and report libpng's reason for a refusal.
//
// libpng reports errors by longjmp. Every function below that calls setjmp keeps only plain data
// in its frame, and no C++ object with a destructor lives in the frames libpng jumps across; the
// objects that own the pixel buffer and the libpng structs live in the callers.
#include "platform/PngCodec.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "platform/ImageCodec.h"
#include "platform/NearestFit.h"

namespace tv {
namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Only PLTE and tRNS are kept in memory (every other ancillary chunk is skipped unread), so no
// legitimate chunk comes near this; a hostile length field fails here instead of allocating.
constexpr png_alloc_size_t kChunkMallocMax = 256 * 1024;
constexpr std::size_t kErrorSize = 256;

struct PngInput {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t pos;
};

struct PngOutput {
    std::uint8_t* data;
    std::size_t size;
    std::size_t capacity;
};

[[noreturn]] void OnError(png_structp png, png_const_charp message) {
    char* text = static_cast<char*>(png_get_error_ptr(png));
    std::snprintf(text, kErrorSize, "%s", message ? message : "unknown libpng error");
    png_longjmp(png, 1);
}

// Warnings are about chunks libpng chose to drop or repair (benign by its own rules); the pixels
// are still right, so they are not worth a log line for every picture.
void OnWarning(png_structp, png_const_charp) {}

void ReadFromMemory(png_structp png, png_bytep out, std::size_t length) {
    auto* in = static_cast<PngInput*>(png_get_io_ptr(png));
    if (length > in->size - in->pos) png_error(png, "file is truncated");
    std::memcpy(out, in->data + in->pos, length);
    in->pos += length;
}

void WriteToMemory(png_structp png, png_bytep bytes, std::size_t length) {
    auto* out = static_cast<PngOutput*>(png_get_io_ptr(png));
    if (length > out->capacity - out->size) {
        std::size_t capacity = out->capacity ? out->capacity * 2 : 4096;
        while (capacity - out->size < length) capacity *= 2;
        auto* grown = static_cast<std::uint8_t*>(std::realloc(out->data, capacity));
        if (!grown) png_error(png, "out of memory");
        out->data = grown;
        out->capacity = capacity;
    }
    std::memcpy(out->data + out->size, bytes, length);
    out->size += length;
}

void FlushNothing(png_structp) {}

std::uint32_t BigEndian32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

// libpng refuses these too (its user limits are set to the same value), but this gives a
// reason that names the limit and runs before libpng has allocated anything.
Status CheckDeclaredSize(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 24 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return Status::Ok();
    const std::uint32_t width = BigEndian32(bytes.data() + 16);
    const std::uint32_t height = BigEndian32(bytes.data() + 20);
    if (width == 0 || height == 0)
        return Status::Fail("PNG: the header gives a zero width or height");
    if (width > kMaxImageSide || height > kMaxImageSide) {
        return Status::Fail("PNG: the header claims " + std::to_string(width) + " x " +
                            std::to_string(height) + " pixels, over the size limit of " +
                            std::to_string(kMaxImageSide) + " per side");
    }
    return Status::Ok();
}

// Reads every chunk up to the image data and sets up the conversion to 8-bit RGBA.
bool ReadHeader(png_structp png, png_infop info, PngInput& in, png_uint_32& width,
                png_uint_32& height) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_user_limits(png, kMaxImageSide, kMaxImageSide);
    png_set_chunk_malloc_max(png, kChunkMallocMax);
    // A negative count means every chunk but IHDR, PLTE, tRNS, IDAT and IEND is skipped unread.
    // Gamma, colour profiles, background and text play no part in pixels as stored, and skipping
    // them keeps their decompression bombs and oversized buffers out. An unknown critical chunk
    // is still refused, as a reader must when it cannot interpret one.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_set_read_fn(png, &in, ReadFromMemory);
    png_read_info(png, info);

    const int colorType = png_get_color_type(png, info);
    // Rounds to the nearest 8-bit value rather than dropping the low byte.
    if (png_get_bit_depth(png, info) == 16) png_set_scale_16(png);
    // Palette to RGB, gray below 8 bits to 8 bits, tRNS to an alpha channel.
    png_set_expand(png);
    if (!(colorType & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(png);
    if (!(colorType & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);

    width = png_get_image_width(png, info);
    height = png_get_image_height(png, info);
    if (png_get_bit_depth(png, info) != 8 || png_get_channels(png, info) != 4 ||
        png_get_rowbytes(png, info) != std::size_t{width} * 4)
        png_error(png, "unexpected pixel layout after conversion to RGBA");
    return true;
}

// png_read_end also checks the chunks after the image data, so a file cut short there (or with
// a broken CRC in a critical chunk) is refused even though every pixel arrived.
bool ReadRows(png_structp png, png_infop info, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    png_read_end(png, info);
    return true;
}

// The rows of every pass (seven for an interlaced file, which fills each row a little per
// pass); a row the fit keeps goes into its own buffer, which must last across the passes, and
// every other row into one scratch row that is thrown away.
bool ReadFittingRows(png_structp png, png_infop info, png_uint_32 height, int passes,
                     const int* keptIndex, std::uint8_t* kept, std::size_t rowBytes,
                     std::uint8_t* scratch) {
    if (setjmp(png_jmpbuf(png))) return false;
    for (int pass = 0; pass < passes; ++pass)
        for (png_uint_32 y = 0; y < height; ++y) {
            const int k = keptIndex[y];
            png_read_row(png, k >= 0 ? kept + std::size_t(k) * rowBytes : scratch, nullptr);
        }
    png_read_end(png, info);
    return true;
}

bool WriteImage(png_structp png, png_infop info, PngOutput& out, const Bitmap& image) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, &out, WriteToMemory, FlushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.Width()),
                 static_cast<png_uint_32>(image.Height()), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // One filter for every row instead of libpng's per-row trial of all five: the captures
    // (thumbnails, custom art) are flat colour, which the left-neighbour filter packs nearly as
    // well, and the encode takes half the time. The pixels are the same either way.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_write_info(png, info);
    for (int y = 0; y < image.Height(); ++y) png_write_row(png, image.Data() + y * image.Stride());
    png_write_end(png, info);
    return true;
}

struct ReadStructs {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~ReadStructs() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
};

struct WriteStructs {
    png_structp png = nullptr;
    png_infop info = nullptr;
    PngOutput out{};
    ~WriteStructs() {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        std::free(out.data);
    }
};

std::string PngReason(const char* text) {
    return std::string("PNG: ") + text;
}

// The header is read; the rows the fit picks are read into memory and sampled across.
Result<Bitmap> DecodeFitting(png_structp png, png_infop info, const NearestFit& fit,
                             png_uint_32 width, png_uint_32 height, const char* error) {
    std::vector<int> keptIndex(height, -1);
    for (int y = 0; y < fit.Height(); ++y) keptIndex[std::size_t(fit.SourceY(y))] = y;
    const std::size_t rowBytes = std::size_t{width} * Bitmap::kChannels;
    std::vector<std::uint8_t> kept(rowBytes * std::size_t(fit.Height()));
    std::vector<std::uint8_t> scratch(rowBytes);
    const int passes = png_get_interlace_type(png, info) == PNG_INTERLACE_ADAM7 ? 7 : 1;
    if (!ReadFittingRows(png, info, height, passes, keptIndex.data(), kept.data(), rowBytes,
                         scratch.data()))
        return Result<Bitmap>::Fail(PngReason(error));
    Bitmap out(fit.Width(), fit.Height());
    std::uint8_t* to = out.Data();
    for (int y = 0; y < fit.Height(); ++y) {
        const std::uint8_t* row = kept.data() + std::size_t(y) * rowBytes;
        for (int x = 0; x < fit.Width(); ++x, to += Bitmap::kChannels)
            std::memcpy(to, row + std::size_t(fit.SourceX(x)) * Bitmap::kChannels,
                        Bitmap::kChannels);
    }
    return out;
}

}  // namespace

bool PngCodec::HasSignature(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= sizeof kSignature &&
           std::memcmp(bytes.data(), kSignature, sizeof kSignature) == 0;
}

Result<Bitmap> PngCodec::Decode(std::span<const std::uint8_t> bytes, int maxSide) {
    if (HasSignature(bytes)) {
        if (Status size = CheckDeclaredSize(bytes); !size) return size;
    }
    char error[kErrorSize] = "";
    ReadStructs s;
    s.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, error, OnError, OnWarning);
    if (s.png) s.info = png_create_info_struct(s.png);
    if (!s.info) return Result<Bitmap>::Fail("PNG: out of memory");

    PngInput in{bytes.data(), bytes.size(), 0};
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    if (!ReadHeader(s.png, s.info, in, width, height))
        return Result<Bitmap>::Fail(PngReason(error));

    const NearestFit fit(int(width), int(height), maxSide);
    if (fit.Shrinks()) return DecodeFitting(s.png, s.info, fit, width, height, error);
    std::vector<std::uint8_t> pixels(std::size_t{width} * height * Bitmap::kChannels);
    std::vector<png_bytep> rows(height);
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = pixels.data() + std::size_t{y} * width * 4;
    if (!ReadRows(s.png, s.info, rows.data())) return Result<Bitmap>::Fail(PngReason(error));
    return Bitmap(static_cast<int>(width), static_cast<int>(height), std::move(pixels));
}

Result<std::vector<std::uint8_t>> PngCodec::Encode(const Bitmap& image) {
    char error[kErrorSize] = "";
    WriteStructs s;
    s.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, error, OnError, OnWarning);
    if (s.png) s.info = png_create_info_struct(s.png);
    if (!s.info) return Result<std::vector<std::uint8_t>>::Fail("PNG: out of memory");
    if (!WriteImage(s.png, s.info, s.out, image))
        return Result<std::vector<std::uint8_t>>::Fail(PngReason(error));
    return std::vector<std::uint8_t>(s.out.data, s.out.data + s.out.size);
}

}  // namespace tv
