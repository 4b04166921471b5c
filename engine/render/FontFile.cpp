#include "engine/render/FontFile.h"

#include <hb.h>

#include <fstream>
#include <iterator>

namespace tv {

std::shared_ptr<FontFile> FontFile::Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    if (bytes.empty()) return nullptr;
    return std::shared_ptr<FontFile>(new FontFile(path, std::move(bytes)));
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
