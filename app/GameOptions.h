#pragma once
// The game's own command-line options. Each value lands in LaunchOptions under the option's
// name without dashes ("--level Level12" -> LaunchOptions::Get("level") == "Level12"), where
// the game's start-up code reads it.
namespace tv {

class CommandLine;

class GameOptions {
public:
    static void AddTo(CommandLine& table);
};

}  // namespace tv
