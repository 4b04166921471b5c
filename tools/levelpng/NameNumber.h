#pragma once
// The N of a name "<prefix>N" (N from 1, no leading zero, at most six digits), as level files
// (Level12) and story parts (Part3) are numbered; nothing for any other name.
#include <optional>
#include <string_view>

namespace tv {

inline std::optional<int> NameNumber(std::string_view prefix, std::string_view name) {
    if (!name.starts_with(prefix)) return std::nullopt;
    const std::string_view digits = name.substr(prefix.size());
    if (digits.empty() || digits.size() > 6 || digits.front() == '0') return std::nullopt;
    int number = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return number;
}

}  // namespace tv
