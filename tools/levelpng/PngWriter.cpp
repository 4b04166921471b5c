/*
 * Turns a level's RGBA pixels into PNG bytes with libpng's simplified API and puts them on disk
 * through AtomicFile. Write calls Encode first, so a picture that cannot be encoded leaves the
 * file at `path` untouched.
 */
#include "tools/levelpng/PngWriter.h"

#include <png.h>

#include "platform/AtomicFile.h"

namespace tv {

Result<std::string> PngWriter::Encode(const LevelSource& level) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(level.width);
    image.height = static_cast<png_uint_32>(level.height);
    image.format = PNG_FORMAT_RGBA;

    png_alloc_size_t size = 0;
    // A first pass stores nothing and only learns the encoded size, so the string can be allocated
    // before the real write. The stride is four 8-bit channels per pixel, 48 for a row of 12;
    // libpng cannot see the vector's length, so rgba must hold `height` such rows.
    if (!png_image_write_get_memory_size(image, size, 0, level.rgba.data(), level.width * 4,
                                         nullptr)) {
        const std::string reason = image.message;
        png_image_free(&image);
        return Result<std::string>::Fail("cannot encode the PNG: " + reason);
    }
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, level.rgba.data(),
                                   level.width * 4, nullptr)) {
        const std::string reason = image.message;
        png_image_free(&image);
        return Result<std::string>::Fail("cannot encode the PNG: " + reason);
    }
    bytes.resize(size);
    return bytes;
}

Status PngWriter::Write(const std::string& path, const LevelSource& level) {
    const auto bytes = Encode(level);
    if (!bytes) return Status::Fail(path + ": " + bytes.error());
    if (Status written = AtomicFile::Write(path, bytes.value()); !written)
        return Status::Fail(path + ": " + written.error());
    return Status::Ok();
}

}  // namespace tv
