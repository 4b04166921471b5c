#pragma once
// The phone's picture gallery.
#include <functional>
#include <string>

namespace tv {

class Gallery {
public:
    virtual ~Gallery() = default;

    // Copies an existing file into the named album under fileName. `done` runs on the main
    // thread with whether it worked and where the copy went.
    virtual void SaveToAlbum(
        const std::string& filePath, const std::string& album, const std::string& fileName,
        std::function<void(bool saved, const std::string& savedPath)> done) = 0;
};

}  // namespace tv
