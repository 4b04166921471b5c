#pragma once
// What a message shows of text the user gave (an option's value, a script's word, a file or level
// name): at most `limit` characters, cut with "..." when longer, and every control byte written
// out (\n, \t, \r, \xNN). A reason then stays one readable line however long the input was, and
// the input cannot move the terminal's cursor or change its colours. Well-formed UTF-8 passes
// through as it is; a byte that is not part of it, and the C1 control characters, show as \xNN.
#include <cstddef>
#include <string>
#include <string_view>

namespace tv {

inline constexpr std::size_t kPrintableLimit = 80;

std::string Printable(std::string_view text, std::size_t limit = kPrintableLimit);

}  // namespace tv
