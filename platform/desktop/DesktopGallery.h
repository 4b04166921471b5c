#pragma once
// The gallery on the desktop is a folder: an album is a subfolder of the gallery folder and a
// saved picture a copy of the file in it. The program uses the user's Pictures folder, where a
// player looks for saved pictures (tests give a folder of their own). A copy goes through the
// atomic writer, so saving a picture again replaces its earlier copy whole. Album and file
// names must be plain names (no "/", not "." or ".."), and neither the album folder nor the
// copy may be a symbolic link (the gallery folder above them may), so a save cannot leave its
// album. Only a PNG that is a regular file is copied: a link in the source's place is not
// followed, since the source lies in a folder others may write to. Answers arrive on the main
// thread. Main thread only.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Result.h"
#include "platform/desktop/MainThreadAnswers.h"
#include "platform/services/Gallery.h"

namespace tv {

class DesktopGallery : public Gallery {
public:
    struct Saved {
        std::string filePath;
        std::string album;
        std::string fileName;
        std::string savedPath;  // "" when the save failed
    };

    explicit DesktopGallery(std::string folder, MainThreadQueue& queue = MainThreadQueue::Main());

    void SaveToAlbum(const std::string& filePath, const std::string& album,
                     const std::string& fileName,
                     std::function<void(bool saved, const std::string& savedPath)> done) override;

    const std::string& Folder() const { return folder_; }
    const std::vector<Saved>& Requests() const { return requests_; }

    // $XDG_PICTURES_DIR when it is an absolute path, else $HOME/Pictures; "" without a home.
    static std::string UserPicturesFolder();

    // What a save copies: the bytes of a PNG that is a regular file of its own (no link).
    static Result<std::string> ReadPicture(const std::string& filePath);
    // Writes `bytes` as `fileName` in the album `album` (folders inside the gallery folder, each
    // one plain name, made when missing, none a link), through the atomic writer. The path
    // written, or why not. The share sheet keeps its copies this way too.
    Result<std::string> WriteInto(std::string_view bytes, const std::vector<std::string>& album,
                                  const std::string& fileName) const;

private:
    Result<std::string> Save(const std::string& filePath, const std::string& album,
                             const std::string& fileName) const;

    std::string folder_;
    std::vector<Saved> requests_;
    MainThreadAnswers answers_;
};

}  // namespace tv
