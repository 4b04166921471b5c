#include "tools/levelpng/PngWriter.h"

#include <png.h>

#include <cstdio>
#include <filesystem>

namespace tv {

Status PngWriter::Write(const std::string& path, const LevelSource& level) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(level.width);
    image.height = static_cast<png_uint_32>(level.height);
    image.format = PNG_FORMAT_RGBA;

    const std::string temporary = path + ".tmp";
    const int ok = png_image_write_to_file(&image, temporary.c_str(), 0, level.rgba.data(),
                                           level.width * 4, nullptr);
    if (!ok) {
        const std::string reason = image.message;
        png_image_free(&image);
        std::remove(temporary.c_str());
        return Status::Fail(path + ": cannot write the PNG: " + reason);
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) return Status::Fail(path + ": cannot replace the PNG: " + error.message());
    return Status::Ok();
}

}  // namespace tv
