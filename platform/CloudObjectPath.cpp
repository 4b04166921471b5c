/*
 * Checks object paths and percent-encodes them as two separate steps. Escape does no checking of
 * its own, so a path from outside has to pass Check first.
 */
#include "platform/CloudObjectPath.h"

#include "platform/PercentEncoding.h"
#include "platform/Printable.h"

namespace tv {
namespace {

bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

Status Refused(std::string_view path, const char* why) {
    return Status::Fail("object path '" + Printable(path) + "' refused: " + why);
}

}  // namespace

Status CloudObjectPath::Check(std::string_view path) {
    if (path.empty()) return Refused(path, "empty");
    if (path.size() > kMaxLength) return Refused(path, "too long");
    if (path.front() == '/') return Refused(path, "absolute");
    // Bytes are read as unsigned, so those of UTF-8 letters lie above 0x7f and are not mistaken
    // for control characters.
    for (unsigned char c : path) {
        if (c < 0x20 || c == 0x7f) return Refused(path, "control character");
        if (c == '\\') return Refused(path, "backslash");
    }
    size_t start = 0;
    // The "<=" catches a trailing slash: for "a/" start becomes 2, equal to the size, and the last
    // segment is found empty and refused.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view segment = path.substr(start, end - start);
        if (segment.empty()) return Refused(path, "empty segment");
        if (segment == "." || segment == "..") return Refused(path, "not a plain relative path");
        start = end + 1;
    }
    return Status::Ok();
}

std::string CloudObjectPath::Escape(std::string_view path) {
    return PercentEncoding::Encode(path, [](unsigned char c) { return Unreserved(c) || c == '/'; });
}

}  // namespace tv
