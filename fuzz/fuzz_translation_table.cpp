// libFuzzer target: arbitrary bytes as a translation table. Every entry comes from one
// non-empty line before the first malformed one, in order: its key is the line up to the first
// comma and its value what follows up to the second, so neither holds a comma or a line feed;
// a reading that stopped names a non-empty line without a comma; a line feed in front moves
// the stop one line down and changes no entry.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "shell/TranslationTable.h"

namespace {

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t begin = 0; begin <= text.size();) {
        std::size_t end = text.find('\n', begin);
        if (end == std::string_view::npos) end = text.size();
        lines.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const tv::TranslationTable::Parsed parsed = tv::TranslationTable::Parse(text);
    const std::vector<std::string_view> lines = Lines(text);

    std::size_t entry = 0;
    std::size_t line = 0;
    for (; line < lines.size(); ++line) {
        const std::string_view piece = lines[line];
        if (piece.empty()) continue;
        if (piece.find(',') == std::string_view::npos) break;
        FUZZ_REQUIRE(entry < parsed.entries.size());
        const tv::LocalizedText& e = parsed.entries[entry++];
        FUZZ_REQUIRE(e._key.find(',') == std::string::npos &&
                     e._key.find('\n') == std::string::npos);
        FUZZ_REQUIRE(e._value.find(',') == std::string::npos &&
                     e._value.find('\n') == std::string::npos);
        const std::string joined = e._key + "," + e._value;
        FUZZ_REQUIRE(piece.substr(0, joined.size()) == joined);
        FUZZ_REQUIRE(piece.size() == joined.size() || piece[joined.size()] == ',');
    }
    FUZZ_REQUIRE(entry == parsed.entries.size());
    FUZZ_REQUIRE(parsed.stoppedAtLine == (line < lines.size() ? line + 1 : 0));

    const tv::TranslationTable::Parsed shifted =
        tv::TranslationTable::Parse("\n" + std::string(text));
    FUZZ_REQUIRE(shifted.entries.size() == parsed.entries.size());
    for (std::size_t i = 0; i < parsed.entries.size(); ++i)
        FUZZ_REQUIRE(shifted.entries[i]._key == parsed.entries[i]._key &&
                     shifted.entries[i]._value == parsed.entries[i]._value);
    FUZZ_REQUIRE(shifted.stoppedAtLine == (parsed.stoppedAtLine ? parsed.stoppedAtLine + 1 : 0));
    return 0;
}
