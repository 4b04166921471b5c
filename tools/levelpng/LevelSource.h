#pragma once
// One level picture as read from its text source: what the generator writes out as PNG and
// lists in the level index.
#include <cstdint>
#include <string>
#include <vector>

namespace tv {

struct LevelSource {
    std::string name;   // the source's file stem, e.g. "Level12"
    std::string title;  // shown to the player
    std::string theme;  // one word of letters: the category the level belongs to
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, top row first
    int colors = 0;                  // distinct RGBA values among the visible pixels
    // Set by "wait: yes": the library button of this level plays a short waiting animation the
    // first time it is shown, so a few pictures draw the eye as the player scrolls.
    bool startAnim = false;
};

}  // namespace tv
