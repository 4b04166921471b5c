#pragma once
// Reads an automation script: one action per line, blank lines and "#" comments allowed (a
// "#" at the start of a line, or after a blank anywhere but in `type` text). The whole script
// is checked before anything runs, so a typo on line 40 is reported before line 1 has
// touched the game. Relative file names resolve against the script's folder.
//
// An error reads "script.txt:LINE: message"; the program prints it and exits with code 2.
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/automation/Script.h"
#include "platform/Result.h"

namespace tv {

class ScriptParser {
public:
    // A script is a few hundred lines; anything near this is not one.
    static constexpr std::size_t kMaxScriptBytes = 4 * 1024 * 1024;

    // fileName is used in messages; baseDir resolves relative paths ("" keeps them as they are).
    static Result<Script> Parse(std::string_view text, std::string fileName, std::string baseDir);
    // Refuses what is not a regular file (a folder, a pipe, a device) instead of reading it.
    static Result<Script> ParseFile(const std::string& path);
};

}  // namespace tv
