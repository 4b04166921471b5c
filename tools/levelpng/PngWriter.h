#pragma once
// Writes a level picture as an 8-bit RGBA PNG, exactly the bytes of the source: no colour
// management, no premultiplied alpha, so every palette colour survives to the game unchanged.
#include <string>

#include "platform/Result.h"
#include "tools/levelpng/LevelSource.h"

namespace tv {

class PngWriter {
public:
    // Writes next to `path` first and renames over it, so an interrupted build never leaves a
    // truncated picture that a later build would take as up to date.
    static Status Write(const std::string& path, const LevelSource& level);
    // The PNG file's bytes, for a caller that writes many pictures its own way.
    static Result<std::string> Encode(const LevelSource& level);
};

}  // namespace tv
