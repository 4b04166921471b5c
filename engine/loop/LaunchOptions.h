#pragma once
// Values of the game's own command-line options ("--level Level12" is kept as level =
// "Level12"), for game code to read at start-up. The program's option table writes them; game
// code never sees argv. Main thread only.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tv {

class LaunchOptions {
public:
    static void Set(std::string_view name, std::string_view value);
    static std::optional<std::string> Get(std::string_view name);
    static bool Has(std::string_view name) { return Get(name).has_value(); }
    static void Clear();

private:
    static std::map<std::string, std::string, std::less<>>& Values();
};

}  // namespace tv
