#pragma once
// Opens addresses (web pages, the store page, mailto:) with the platform's handler.
#include <string>

namespace tv {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    // Hands the address to the platform; whether an app takes it is not reported.
    virtual void Open(const std::string& url) = 0;
    // Form-style escape: UTF-8 bytes other than letters, digits and "-_.*" become %XX, a space
    // becomes "+".
    virtual std::string Escape(const std::string& text) const = 0;
};

}  // namespace tv
