/*
 * Lists the picture files directly inside one folder and gives a short form of that folder's path
 * for display. List filters by name first and by file type second, then sorts and cuts the result.
 * Each call reads the folder anew, so nothing is cached between calls.
 */
#include "platform/desktop/DesktopPictureLibrary.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace tv {

namespace {

namespace fs = std::filesystem;

std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return text;
}

bool IsPictureName(const std::string& name) {
    const std::string lower = Lower(name);
    for (const char* ending : {".png", ".jpg", ".jpeg"})
        if (lower.size() > std::string_view(ending).size() && lower.ends_with(ending)) return true;
    return false;
}

}  // namespace

std::vector<PictureLibrary::Entry> DesktopPictureLibrary::List() {
    std::vector<Entry> entries;
    std::error_code error;
    fs::directory_iterator it(folder_, error);
    // A folder that cannot be opened gives an empty list; an error midway ends the loop and keeps
    // what was found.
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with(".") || !IsPictureName(name)) continue;
        std::error_code ignored;
        // The player's own folder: a link to a picture elsewhere is theirs to make.
        if (!fs::is_regular_file(it->path(), ignored)) continue;
        entries.push_back({name, it->path().string(), fs::file_size(it->path(), ignored)});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        const std::string la = Lower(a.name), lb = Lower(b.name);
        // Names equal but for case fall back to byte order, so "A.png" comes before "a.png" on
        // every run.
        return la != lb ? la < lb : a.name < b.name;
    });
    // Cut only after sorting, so the first names stay, not whichever the folder gave first.
    if (entries.size() > kMaxEntries) entries.resize(kMaxEntries);
    return entries;
}

std::string DesktopPictureLibrary::Where() const {
    const char* home = std::getenv("HOME");
    const std::string prefix = home && home[0] == '/' ? std::string(home) + "/" : "";
    // The prefix ends in "/", so with HOME=/home/player, "/home/player/Pictures" becomes
    // "~/Pictures" but "/home/player2/Pictures" stays whole.
    if (!prefix.empty() && folder_.rfind(prefix, 0) == 0)
        return "~/" + folder_.substr(prefix.size());
    return folder_;
}

}  // namespace tv
