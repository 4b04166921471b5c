#pragma once
// The desktop's pictures are the files of one folder (the pictures folder, as the gallery's):
// its PNG and JPEG files by extension, regular files only (a folder, a pipe or a device named
// like a picture is left out), in name order, at most kMaxEntries of them. Subfolders are not
// listed: the gallery's own album lives in one. Main thread only.
#include <string>

#include "platform/services/PictureLibrary.h"

namespace tv {

class DesktopPictureLibrary : public PictureLibrary {
public:
    static constexpr std::size_t kMaxEntries = 500;

    explicit DesktopPictureLibrary(std::string folder) : folder_(std::move(folder)) {}

    std::vector<Entry> List() override;
    std::string Where() const override;

private:
    std::string folder_;
};

}  // namespace tv
