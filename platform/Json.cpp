/*
 * Keeps nlohmann's exceptions from callers: Parse turns them into failed Results, and Dump
 * replaces invalid UTF-8.
 */
#include "platform/Json.h"

namespace tv {

Result<nlohmann::json> Json::Parse(std::string_view text) {
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const std::exception& e) {  // parse_error, or running out of memory
        return Result<nlohmann::json>::Fail(e.what());
    }
}

std::string Json::Dump(const nlohmann::json& value, int indent) {
    return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Separate overload because ordered_json keeps insertion order, while json sorts its keys.
std::string Json::Dump(const nlohmann::ordered_json& value, int indent) {
    return value.dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace tv
