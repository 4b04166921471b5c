#include "shell/TranslationTable.h"

namespace tv {

TranslationTable::Parsed TranslationTable::Parse(std::string_view text) {
    Parsed parsed;
    std::size_t line = 0;
    for (std::size_t begin = 0; begin <= text.size();) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string_view::npos) end = text.size();
        ++line;
        const std::string_view piece = text.substr(begin, end - begin);
        begin = end + 1;
        if (piece.empty()) continue;
        const std::size_t comma = piece.find(',');
        if (comma == std::string_view::npos) {
            parsed.stoppedAtLine = line;
            break;
        }
        const std::size_t second = piece.find(',', comma + 1);
        const std::string_view value =
            piece.substr(comma + 1, second == std::string_view::npos ? std::string_view::npos
                                                                     : second - comma - 1);
        parsed.entries.push_back({std::string(piece.substr(0, comma)), std::string(value)});
    }
    return parsed;
}

}  // namespace tv
