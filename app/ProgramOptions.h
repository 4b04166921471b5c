#pragma once
// The `tilvane` command line: the engine's options, the automation script, and the game's own
// options (which land in LaunchOptions for game code to read). To give the game a new option,
// add it in GameOptions.cpp.
#include <string>

#include "engine/Engine.h"
#include "engine/loop/CommandLine.h"

namespace tv {

struct ProgramOptions {
    Engine::Config engine;
    std::string script;  // empty: none
    bool help = false;
    bool version = false;

    // The full option table writing into `out`.
    static CommandLine Table(ProgramOptions& out);
};

}  // namespace tv
