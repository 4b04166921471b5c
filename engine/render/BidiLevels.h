#pragma once
// Embedding levels of text that mixes right-to-left and left-to-right scripts, after the
// Unicode bidirectional algorithm for what interface texts hold: no explicit embeddings or
// isolates, one paragraph per line break. Each paragraph's direction is that of its first
// strong letter. Digits, the separators between them and percent signs keep left-to-right
// order inside right-to-left text; spaces and punctuation take the direction around them.
// Even levels read left to right, odd levels right to left.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tv {

class BidiLevels {
public:
    // Fills one level per code point and says whether any is right to left; all zero (and
    // false) for text without a right-to-left letter, which is most text and costs one scan.
    static bool Resolve(const std::u32string& text, std::vector<std::uint8_t>& levels);
    // Visual order of the items [0, count) of one line: reverses every maximal stretch at or
    // above each odd level, from the highest level down.
    static void Reorder(const std::vector<std::uint8_t>& itemLevels,
                        std::vector<std::size_t>& order);

    static bool IsRtlLetter(char32_t cp);
};

}  // namespace tv
