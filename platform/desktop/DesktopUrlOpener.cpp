#include "platform/desktop/DesktopUrlOpener.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <thread>

#if defined(__linux__) && !defined(__ANDROID__)
#include <spawn.h>
#include <sys/wait.h>
extern char** environ;
#define TV_XDG_OPEN 1
#endif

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

// The system's address handler. On a Linux desktop that is xdg-open, run directly with the
// address as its only argument and never through a shell, so nothing in an address is read
// as a command; the scheme check has already made sure it starts with a letter, so it cannot
// pass for an option either. Elsewhere SDL knows the platform's own way.
bool HandToSystem(const std::string& url, std::string& error) {
#ifdef TV_XDG_OPEN
    char program[] = "xdg-open";
    std::string arg = url;
    char* argv[] = {program, arg.data(), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program, nullptr, nullptr, argv, environ);
    if (rc != 0) {
        error = std::string("xdg-open: ") + std::strerror(rc);
        return false;
    }
    // xdg-open passes the address on and ends; it is waited for on a thread of its own, so it
    // does not linger as a zombie and the frame does not wait for a browser to start.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
#else
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    error = SDL_GetError();
    return false;
#endif
}

}  // namespace

std::string DesktopUrlOpener::SchemeOf(std::string_view url) {
    const size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return "";
    std::string scheme;
    for (size_t i = 0; i < colon; ++i) {
        const unsigned char c = static_cast<unsigned char>(url[i]);
        // The first character must be a letter: "1a:" yields no scheme, while "a1:" yields "a1".
        const bool ok =
            IsAsciiLetter(c) || (i > 0 && (IsAsciiDigit(c) || c == '+' || c == '-' || c == '.'));
        if (!ok) return "";
        // Digits, '+', '-' and '.' already have bit 0x20 set, so only capitals change: 'H' (0x48)
        // becomes 'h' (0x68).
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
    // npos is the largest size_t, so min picks the earlier mark, and substr keeps the whole text
    // when neither occurs.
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
    std::string error;
    if (launch_ && !HandToSystem(url, error))
        Log::Warning("Open address: the system did not take it: " + error);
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
