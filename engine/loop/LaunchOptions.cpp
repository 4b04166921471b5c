/*
 * Keeps option strings in one process-wide map that Set overwrites, Get copies from and Clear
 * empties.
 */
#include "engine/loop/LaunchOptions.h"

namespace tv {

std::map<std::string, std::string, std::less<>>& LaunchOptions::Values() {
    // Built on first use, so a Set from another file's static initialiser finds it ready.
    static std::map<std::string, std::string, std::less<>> values;
    return values;
}

void LaunchOptions::Set(std::string_view name, std::string_view value) {
    Values()[std::string(name)] = std::string(value);
}

std::optional<std::string> LaunchOptions::Get(std::string_view name) {
    auto& values = Values();
    auto it = values.find(name);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

void LaunchOptions::Clear() {
    Values().clear();
}

}  // namespace tv
