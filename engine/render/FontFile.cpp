#include "engine/render/FontFile.h"

#include <hb.h>

#include "engine/assets/AssetFiles.h"

namespace tv {

namespace {

// Larger than any font the game ships (Roboto is 300 KB a face, the icons 340 KB).
constexpr std::size_t kMaxFontBytes = 32u << 20;

}  // namespace

std::shared_ptr<FontFile> FontFile::Read(const std::string& path) {
    // Through the asset layer, so a font packed in a phone's package reads the same way.
    Result<std::vector<std::uint8_t>> bytes = AssetFiles::ReadAll(path, kMaxFontBytes);
    if (!bytes || bytes->empty()) return nullptr;
    return std::shared_ptr<FontFile>(new FontFile(path, std::move(*bytes)));
}

FontFile::FontFile(std::string path, std::vector<std::uint8_t> bytes)
    : path_(std::move(path)), bytes_(std::move(bytes)) {
    // The blob borrows the bytes, which live exactly as long as the face (both are ours).
    hb_blob_t* blob = hb_blob_create(reinterpret_cast<const char*>(bytes_.data()),
                                     static_cast<unsigned>(bytes_.size()), HB_MEMORY_MODE_READONLY,
                                     nullptr, nullptr);
    face_ = hb_face_create(blob, 0);
    hb_blob_destroy(blob);
}

FontFile::~FontFile() {
    hb_face_destroy(face_);
}

}  // namespace tv
