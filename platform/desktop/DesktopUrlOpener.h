#pragma once
// Opens addresses on the desktop. Only http, https and mailto addresses are handed on, and
// only ones free of control characters; a mailto address only with the fields the game writes
// (subject and body), since a mail program honours others (an attached file, more
// recipients). Anything else is refused with a log line, since an address can come from
// downloaded data and another scheme could start a local program. With
// a window the address goes to the system's handler as data (xdg-open on a Linux desktop, run
// without a shell; SDL_OpenURL elsewhere); headless runs and tests only record and log it.
// Main thread only.
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/UrlOpener.h"

namespace tv {

class DesktopUrlOpener : public UrlOpener {
public:
    struct Asked {
        std::string url;
        bool accepted = false;  // passed the check and was handed on (or, headless, recorded)
    };

    // `launch`: hand accepted addresses to the system; false records them only.
    explicit DesktopUrlOpener(bool launch) : launch_(launch) {}

    void Open(const std::string& url) override;
    std::string Escape(const std::string& text) const override;

    const std::vector<Asked>& Requests() const { return requests_; }

    static bool IsAllowed(std::string_view url);
    // The scheme before the first ":", lower-cased; "" when the text has none.
    static std::string SchemeOf(std::string_view url);
    // The address without its query and fragment, which can carry tokens, for the log.
    static std::string_view ForLog(std::string_view url);

private:
    bool launch_;
    std::vector<Asked> requests_;
};

}  // namespace tv
