#pragma once
// Thin helpers over nlohmann::json that never throw to the caller: catalogue files and remote
// texts come from the network, so a bad document is an ordinary outcome, not an exception.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/Result.h"

namespace tv {

class Json {
public:
    // The parsed document, or the parser's error text (position and reason) on failure.
    static Result<nlohmann::json> Parse(std::string_view text);

    // Serialises without throwing: invalid UTF-8 in strings (level names from downloads) is
    // replaced by U+FFFD instead of aborting the dump. indent < 0 gives one line.
    static std::string Dump(const nlohmann::json& value, int indent = -1);
    static std::string Dump(const nlohmann::ordered_json& value, int indent = -1);
};

}  // namespace tv
