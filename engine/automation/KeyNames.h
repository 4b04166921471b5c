#pragma once
// The key names scripts use ("escape", "back", "f", ...), case-insensitive.
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/Input.h"

namespace tv {

class KeyNames {
public:
    static std::optional<Key> Parse(std::string_view name);
    // "escape, back, f, ..." for error messages and the usage text.
    static std::string List();
};

}  // namespace tv
