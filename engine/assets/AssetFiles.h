#pragma once
// The one way shipped assets are read: pictures, stories, level lists and data, fonts, sounds,
// translation tables. Every read goes through SDL's RWops (AssetStream opens one for the SDL
// libraries), so the same code reads a desktop's asset folder, the assets packed inside a
// phone's package (SDL reads a relative path there from the package) and a browser's file
// system. Files a player hands the program (--image) and the data directory are not assets
// and have readers of their own.
//
// A path is an asset folder joined with an asset's name (Join): "<root>/levels/Level1.png" on
// a desktop, "levels/Level1.png" where the root is the package itself (an empty root). Reads
// are whole and capped: a size over the cap is refused before anything is allocated. On a
// desktop only regular files are read, so a folder or a pipe in an asset's place fails at once
// instead of blocking. Results name the path; nothing here logs. Safe from any thread.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Result.h"

namespace tv {

class AssetFiles {
public:
    // The folder and the name as one path; an empty folder (a packed asset) gives the name.
    static std::string Join(std::string_view root, std::string_view name);

    static Result<std::vector<std::uint8_t>> ReadAll(const std::string& path, std::size_t maxBytes);
    static Result<std::string> ReadText(const std::string& path, std::size_t maxBytes);
    // Up to `count` bytes from the start (fewer from a shorter file): a header, for the price
    // of opening the file.
    static Result<std::vector<std::uint8_t>> ReadHead(const std::string& path, std::size_t count);
    // The names of the regular files in an asset folder, in no order, where the folder can
    // be listed (a desktop's or a browser's files); nullopt inside a phone's package or when
    // the folder cannot be read. One listing answers for thousands of files what opening
    // each (Exists) would.
    static std::optional<std::vector<std::string>> FilesIn(const std::string& folder);
    // The asset can be opened for reading.
    static bool Exists(const std::string& path);
};

}  // namespace tv
