#include "platform/desktop/DesktopUrlOpener.h"

#include <SDL.h>

#include <algorithm>

#include "platform/Log.h"
#include "platform/PercentEncoding.h"

namespace tv {
namespace {

bool IsAsciiLetter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsAsciiDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}

std::string Lowered(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c | 0x20);
    return lower;
}

// "subject=..." or "body=...", the value escaped (no raw "=", "?" or "#" in it).
bool IsSubjectOrBody(std::string_view field) {
    const size_t equals = field.find('=');
    if (equals == std::string_view::npos) return false;
    const std::string name = Lowered(field.substr(0, equals));
    return (name == "subject" || name == "body") &&
           field.find_first_of("=?#", equals + 1) == std::string_view::npos;
}

// mailto:<address>[?<field>&<field>...] with only the fields the feedback mail writes: a mail
// program takes others too, and some attach a file named in one ("attach=/path") or add
// recipients ("cc=", "bcc=").
bool IsPlainMail(std::string_view url) {
    const std::string_view rest = url.substr(url.find(':') + 1);
    const size_t query = rest.find('?');
    if (rest.substr(0, query).find_first_of("&=#") != std::string_view::npos) return false;
    if (query == std::string_view::npos) return true;
    std::string_view fields = rest.substr(query + 1);
    for (;;) {
        const size_t amp = fields.find('&');
        if (!IsSubjectOrBody(fields.substr(0, amp))) return false;
        if (amp == std::string_view::npos) return true;
        fields.remove_prefix(amp + 1);
    }
}

}  // namespace

std::string DesktopUrlOpener::SchemeOf(std::string_view url) {
    const size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return "";
    std::string scheme;
    for (size_t i = 0; i < colon; ++i) {
        const unsigned char c = static_cast<unsigned char>(url[i]);
        const bool ok =
            IsAsciiLetter(c) || (i > 0 && (IsAsciiDigit(c) || c == '+' || c == '-' || c == '.'));
        if (!ok) return "";
        scheme += static_cast<char>(c | 0x20);  // ASCII letters only, so this lower-cases
    }
    return scheme;
}

bool DesktopUrlOpener::IsAllowed(std::string_view url) {
    const bool control = std::any_of(url.begin(), url.end(), [](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        return c < 0x20 || c == 0x7f;
    });
    if (control) return false;
    const std::string scheme = SchemeOf(url);
    if (scheme == "mailto") return IsPlainMail(url);
    return scheme == "http" || scheme == "https";
}

std::string_view DesktopUrlOpener::ForLog(std::string_view url) {
    return url.substr(0, std::min(url.find('?'), url.find('#')));
}

void DesktopUrlOpener::Open(const std::string& url) {
    if (!IsAllowed(url)) {
        const std::string scheme = SchemeOf(url);
        if (scheme == "mailto")
            Log::Warning(
                "Open address: refused a mail address (only an address with a subject "
                "and a body opens, without control characters)");
        else
            Log::Warning(
                "Open address: refused an address with " +
                (scheme.empty() ? std::string("no scheme") : "the scheme '" + scheme + "'") +
                " (only http, https and mailto open, without control characters)");
        requests_.push_back({url, false});
        return;
    }
    Log::Info("Open address: " + std::string(ForLog(url)));
    requests_.push_back({url, true});
    // Whether an app takes the address is not reported to the caller; the log keeps it.
    if (launch_ && SDL_OpenURL(url.c_str()) != 0)
        Log::Warning(std::string("Open address: the system did not take it: ") + SDL_GetError());
}

std::string DesktopUrlOpener::Escape(const std::string& text) const {
    return PercentEncoding::Encode(
        text,
        [](unsigned char c) {
            return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '-' || c == '_' || c == '.' ||
                   c == '*';
        },
        true);
}

}  // namespace tv
