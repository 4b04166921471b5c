/*
 * Registers the options that choose what the game opens and stores their values as plain text; the
 * ranges named in the help texts are not checked here.
 */
#include "app/GameOptions.h"

#include "engine/loop/CommandLine.h"
#include "engine/loop/LaunchOptions.h"

namespace tv {
namespace {

// The returned handler keeps the pointer, not a copy of the text, so pass a string literal, which
// outlives any table.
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
    table.Add("--image", "FILE", "open a picture as a board (a PNG, or a JPEG with --grid)",
              Keep("image"));
    table.Add("--grid", "N", "with --image: the board's longer side in cells, 16 to 128",
              Keep("grid"));
    table.Add("--colors", "K|all", "with --image: at most K colours (4 to 64), or all of them",
              Keep("colors"));
}

}  // namespace tv
