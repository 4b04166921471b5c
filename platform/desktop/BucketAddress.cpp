#include "platform/desktop/BucketAddress.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>

#include "platform/CloudObjectPath.h"
#include "platform/PercentEncoding.h"
#include "platform/Printable.h"

#ifndef TILVANE_BUCKET
#define TILVANE_BUCKET ""
#endif

namespace tv {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // std::tolower is undefined for negative values, so bytes above 127 must come in as unsigned
    // char.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

Status Bad(std::string_view text, const std::string& why) {
    return Status::Fail("bucket '" + Printable(text) + "': " + why);
}

// The host of an authority "host", "host:port" or "[v6]:port".
std::string HostOf(std::string_view authority) {
    // An IPv6 host has colons of its own, so the brackets mark its end: "[::1]:8080" gives "::1".
    // Without a closing bracket the result is empty, which Parse refuses as a missing host.
    if (!authority.empty() && authority.front() == '[') {
        const size_t close = authority.find(']');
        return close == std::string_view::npos ? "" : std::string(authority.substr(1, close - 1));
    }
    return std::string(authority.substr(0, authority.find(':')));
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "%20" and the like back to their bytes; a "%" that starts no escape stays itself.
std::string Unescape(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // In "a%20b" the digits 2 and 0 give 2 * 16 + 0 = 32, a space, and the two digits are
        // skipped. The bound keeps both digits inside the text.
        if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
            HexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// A typed address may hold spaces or letters beyond ASCII; an address on the wire may not.
std::string EscapeTyped(std::string_view text) {
    // "%" is not in the list, so escapes the user already typed are kept and not escaped a second
    // time.
    return PercentEncoding::Encode(text, [](unsigned char c) {
        return c > 0x20 && c < 0x7f && !std::strchr("\"<>\\^`{|}", c);
    });
}

}  // namespace

BucketAddress BucketAddress::Folder(const std::string& path) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error) absolute = path;
    // Resolves "." and ".." by text alone, without looking at the disk, so the folder need not
    // exist yet.
    std::string text = absolute.lexically_normal().string();
    if (text.empty() || text.back() != '/') text += '/';
    BucketAddress bucket;
    bucket.url_ = "file://" + CloudObjectPath::Escape(text);
    bucket.folder_ = text;
    return bucket;
}

Result<BucketAddress> BucketAddress::Parse(std::string_view text) {
    if (text.empty()) return Bad(text, "empty");
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7f) return Bad(text, "control character");
    const size_t marker = text.find("://");
    if (marker == std::string_view::npos) return Folder(std::string(text));

    BucketAddress bucket;
    const std::string scheme = Lower(text.substr(0, marker));
    std::string_view rest = text.substr(marker + 3);
    if (scheme == "file") {
        if (rest.empty() || rest.front() != '/')
            return Bad(text, "a file:// bucket needs an absolute folder (file:///path)");
        // Folder escapes the path again, so the address's own escapes are undone first.
        const std::string folder = Unescape(rest);
        // The check at the top saw only the raw text; "%00" becomes a zero byte here, which would
        // cut the path short in C file calls.
        if (folder.find('\0') != std::string::npos) return Bad(text, "control character");
        return Folder(folder);
    } else if (scheme == "http" || scheme == "https") {
        bucket.scheme_ = scheme == "http" ? Scheme::Http : Scheme::Https;
        // Only the part before the first "/" is searched, so an "@" further along in the path is
        // allowed.
        const std::string_view authority = rest.substr(0, rest.find('/'));
        if (authority.find('@') != std::string_view::npos)
            return Bad(text, "credentials do not belong in the address");
        bucket.host_ = HostOf(authority);
        if (bucket.host_.empty()) return Bad(text, "no host");
    } else {
        return Bad(text, "only file://, http:// and https:// buckets are supported");
    }
    // Object paths are appended at the end, so they would land inside a query or fragment.
    if (rest.find_first_of("?#") != std::string_view::npos)
        return Bad(text, "a bucket address takes no query or fragment");
    bucket.url_ = scheme + "://" + EscapeTyped(rest);
    if (bucket.url_.back() != '/') bucket.url_ += '/';
    return bucket;
}

BucketAddress BucketAddress::Default(const std::string& assetRoot) {
    const std::string_view built = TILVANE_BUCKET;
    if (!built.empty()) {
        // A built-in address that Parse refuses falls through to the bundled folder.
        if (Result<BucketAddress> parsed = Parse(built)) return parsed.value();
    }
    return Folder(assetRoot + "/bucket");
}

std::string BucketAddress::ObjectFile(std::string_view objectPath) const {
    // The raw path is joined here, since file calls take no escapes; ObjectUrl escapes the same
    // object path.
    return folder_.empty() ? "" : folder_ + std::string(objectPath);
}

std::string BucketAddress::ObjectUrl(std::string_view objectPath) const {
    return url_ + CloudObjectPath::Escape(objectPath);
}

}  // namespace tv
