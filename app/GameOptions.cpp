/*
 * Adds options whose handlers only store text in LaunchOptions; whether the level or picture
 * exists is not checked here.
 */
#include "app/GameOptions.h"

#include "engine/loop/CommandLine.h"
#include "engine/loop/LaunchOptions.h"

namespace tv {
namespace {

// Captures the pointer, not the characters, so `name` must outlive the handler; string literals
// do.
CommandLine::Handler Keep(const char* name) {
    return [name](const std::string& value) {
        if (value.empty()) return Status::Fail("needs a value");
        LaunchOptions::Set(name, value);
        return Status::Ok();
    };
}

}  // namespace

void GameOptions::AddTo(CommandLine& table) {
    table.Add("--level", "NAME", "open this shipped level directly (for example Level12)",
              Keep("level"));
    table.Add("--image", "FILE.png", "open any PNG picture as a board", Keep("image"));
}

}  // namespace tv
