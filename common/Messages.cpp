#include "common/Messages.h"

#include "platform/services/Services.h"

namespace tv::Messages {

namespace {

std::function<std::string(const std::string&)>& Translation() {
    static std::function<std::string(const std::string&)> translate;
    return translate;
}

}  // namespace

void Show(const std::string& text) {
    // The engine installs every service before game code runs, so the slot is never empty.
    Services::Current().toasts->Show(text, Toasts::Duration::Long);
}

void ShowTranslated(const std::string& text) {
    Show(Translate(text));
}

std::string Translate(const std::string& text) {
    const auto& translate = Translation();
    return translate ? translate(text) : text;
}

void SetTranslation(std::function<std::string(const std::string&)> translate) {
    Translation() = std::move(translate);
}

}  // namespace tv::Messages
