/*
 * Checks a save request, hands the browser a download and posts the outcome; the string download
 * carries the result, staying empty when a check fails.
 */
#include "platform/web/WebGallery.h"

#include <sys/stat.h>

#include <utility>

#include "platform/Log.h"

// web/compat/library_page.js
extern "C" {
void tv_js_download(const char* file, const char* name);
}

namespace tv {
namespace {

bool PlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string::npos;
}

bool RegularFile(const std::string& path) {
    // lstat does not follow a symbolic link, so a link is refused even when it points to a
    // picture.
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

void WebGallery::SaveToAlbum(const std::string& filePath, const std::string& album,
                             const std::string& fileName,
                             std::function<void(bool saved, const std::string& savedPath)> done) {
    std::string download;
    if (!PlainName(album) || !PlainName(fileName))
        Log::Warning("Gallery: not a plain album or file name: " + album + " / " + fileName);
    else if (!RegularFile(filePath))
        Log::Warning("Gallery: no picture to save at " + filePath);
    else
        download = album + " - " + fileName;
    if (!download.empty()) {
        downloads_.push_back(download);
        tv_js_download(filePath.c_str(), download.c_str());
        Log::Info("Gallery: offered " + filePath + " as the download " + download);
    }
    // Runs for refusals too, with false and "". True means only that the download was offered, as
    // tv_js_download returns nothing about what became of it.
    if (done)
        answers_.Post([done = std::move(done), download] { done(!download.empty(), download); });
}

}  // namespace tv
