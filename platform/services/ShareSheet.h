#pragma once
// The platform share sheet: hands a file with a subject, a text and a link to another app.
#include <functional>
#include <string>
#include <string_view>

namespace tv {

class ShareSheet {
public:
    struct Content {
        std::string filePath;  // the attached file (a picture in the data directory, the icon)
        std::string subject;
        std::string text;
        std::string url;
    };
    enum class Outcome { Unknown, Shared, NotShared };

    virtual ~ShareSheet() = default;

    // Shows the sheet; `done` runs on the main thread with the outcome and the chosen target app
    // ("" when none is known).
    virtual void Share(const Content& content,
                       std::function<void(Outcome outcome, const std::string& target)> done) = 0;

    static std::string_view OutcomeName(Outcome outcome) {
        switch (outcome) {
            case Outcome::Unknown:
                return "Unknown";
            case Outcome::Shared:
                return "Shared";
            case Outcome::NotShared:
                return "NotShared";
        }
        return "Unknown";
    }
};

}  // namespace tv
