#pragma once
// Reads a translation table: lines split at line feeds, empty ones skipped, each line the key
// up to its first comma and the value up to the second (the rest is dropped). Nothing is
// trimmed, so a carriage return before the line feed ends the value. There is no quoting: a
// key or a value cannot hold a comma. A non-empty line without a comma is malformed and ends
// the reading there; the entries before it stay. Repeated keys each make an entry.
#include <string_view>
#include <vector>

#include "shell/LocalizedText.h"

namespace tv {

class TranslationTable {
public:
    struct Parsed {
        std::vector<LocalizedText> entries;
        // 1-based line of the malformed line that stopped the reading, or 0.
        std::size_t stoppedAtLine = 0;
    };
    static Parsed Parse(std::string_view text);
};

}  // namespace tv
