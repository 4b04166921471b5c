#pragma once
// Reads an automation script: one action per line, blank lines and "#" comments allowed (a
// "#" at the start of a line, or after a blank anywhere but in `type` text). The whole script
// is checked before anything runs, so a typo on line 40 is reported before line 1 has
// touched the game. Relative file names resolve against the script's folder.
//
// An error reads "script.txt:LINE: message"; the program prints it and exits with code 2.
// Numbers must be finite and within the bounds below (an hour of seconds, 100000 pixels).
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/automation/Script.h"
#include "platform/Result.h"

namespace tv {

class ScriptParser {
public:
    // Numbers are checked against these bounds as the script is read, so a typo cannot run
    // for ever, and a far-off coordinate stays well inside what the input code converts.
    static constexpr float kMaxSeconds = 3600;   // wait, hold and gesture durations
    static constexpr float kMaxPixels = 100000;  // coordinates (either sign) and distances
    static constexpr float kMaxNotches = 100;    // wheel turns (either sign)
    static constexpr float kMaxFrames = 1e7f;    // frames N
    // A script is a few hundred lines; anything near this is not one.
    static constexpr std::size_t kMaxScriptBytes = 4 * 1024 * 1024;

    // fileName is used in messages; baseDir resolves relative paths ("" keeps them as they are).
    static Result<Script> Parse(std::string_view text, std::string fileName, std::string baseDir);
    // Refuses what is not a regular file (a folder, a pipe, a device) instead of reading it.
    static Result<Script> ParseFile(const std::string& path);
};

}  // namespace tv
