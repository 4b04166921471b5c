#pragma once
// The gallery in a browser is the player's downloads: a saved picture is offered as a download
// named after the album and the file ("Tilvane - CustomArt_3.png"), which a phone's browser puts
// where pictures can be found. Only a regular file in the data directory is offered; album and
// file names must be plain names, as on the desktop. Answers arrive on the main thread.
#include <functional>
#include <string>
#include <vector>

#include "platform/desktop/MainThreadAnswers.h"
#include "platform/services/Gallery.h"

namespace tv {

class WebGallery : public Gallery {
public:
    void SaveToAlbum(const std::string& filePath, const std::string& album,
                     const std::string& fileName,
                     std::function<void(bool saved, const std::string& savedPath)> done) override;

    // The download names handed to the browser, in order.
    const std::vector<std::string>& Downloads() const { return downloads_; }

private:
    std::vector<std::string> downloads_;
    MainThreadAnswers answers_;
};

}  // namespace tv
