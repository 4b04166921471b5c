#pragma once
// The data directory as game code sees it: static calls forwarding to the directory the app
// bound at start-up. With none bound every operation fails (and logs) instead of guessing a
// location. Safe to call from any thread once bound; binding happens at start-up.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DataDirectory.h"
#include "platform/Result.h"

namespace tv {

class DataDir {
public:
    // The directory stays owned by the caller and must outlive the binding.
    static void Bind(const DataDirectory* directory);
    static const DataDirectory* Bound();

    // "" when none is bound.
    static std::string Directory();
    // Directory() + "/" + fileName, or "" for a refused name (see DataDirectory::Path).
    static std::string Path(std::string_view fileName);
    static bool FileExists(const std::string& path);
    static DataDirectory::Stamp StampOf(const std::string& path);
    // Refused (and logged) over maxBytes; see DataDirectory::ReadAllBytes.
    static Result<std::vector<uint8_t>> ReadAllBytes(
        const std::string& path, std::int64_t maxBytes = DataDirectory::kPictureMaxBytes);
    static Result<std::vector<uint8_t>> ReadHead(const std::string& path, std::size_t count);
    static Status WriteAllBytes(const std::string& path, const std::vector<uint8_t>& bytes);
    static Status Delete(const std::string& path);
};

}  // namespace tv
