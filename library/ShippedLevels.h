#pragma once
// The levels shipped with the game, as the build lists them in <assets>/levels/levels.json:
// per level its name (also its picture, levels/<name>.png), its title, its theme (the category
// it belongs to) and whether its button plays the waiting animation. A missing or broken list
// is logged and reads as no levels, so the menu still opens.
#include <string>
#include <vector>

namespace tv {

struct ShippedLevel {
    std::string name;
    std::string title;
    std::string theme;
    bool startAnim = false;
};

class ShippedLevels {
public:
    static constexpr const char* kListFile = "levels/levels.json";

    static std::vector<ShippedLevel> Read(const std::string& assetRoot);
    // The same from the list's text; entries without a plain name are skipped.
    static std::vector<ShippedLevel> Parse(const std::string& json);
};

}  // namespace tv
