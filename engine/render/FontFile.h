#pragma once
// The bytes of one font file and the shaping face made from them, shared by every size the
// file is opened at. This is the only place a font's bytes are read, so reading them from
// somewhere other than a file path (a phone's package, a browser's file system) changes here.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct hb_face_t;

namespace tv {

class FontFile {
public:
    // Null when the file cannot be read or is empty.
    static std::shared_ptr<FontFile> Read(const std::string& path);
    ~FontFile();
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;

    const std::string& Path() const { return path_; }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    hb_face_t* ShapingFace() const { return face_; }

private:
    FontFile(std::string path, std::vector<std::uint8_t> bytes);

    std::string path_;
    std::vector<std::uint8_t> bytes_;
    hb_face_t* face_ = nullptr;
};

}  // namespace tv
