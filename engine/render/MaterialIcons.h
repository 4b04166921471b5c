#pragma once
// Names of the Material Icons glyphs the game uses, mapped to their code points in
// MaterialIcons-Regular.ttf (values from the icon font package's codepoint list).
#include <optional>
#include <span>
#include <string_view>

namespace tv {

class MaterialIcons {
public:
    static constexpr std::string_view kFontFile = "MaterialIcons-Regular.ttf";
    struct Entry {
        std::string_view name;
        char32_t codepoint;
    };
    static std::optional<char32_t> Codepoint(std::string_view name);
    static std::span<const Entry> All();
};

}  // namespace tv
