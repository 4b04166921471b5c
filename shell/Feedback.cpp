// GameManager: the feedback mail, opening addresses, toasts, quitting and the player's name.
//
// The escape is the platform's form-style one, whose "+" for a space mail programs show as a
// plus sign; a literal "+" in the text is already "%2B" by then, so replacing every "+" with
// "%20" changes only the spaces.
#include <string>

#include "common/AppAddresses.h"
#include "common/LevelKeys.h"
#include "common/Messages.h"
#include "common/SoundFX.h"
#include "engine/Engine.h"
#include "engine/ui/InputField.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/services/Services.h"
#include "shell/GameManager.h"

namespace tv {

namespace {

void Open(const std::string& url) {
    if (UrlOpener* opener = Services::Current().urlOpener)
        opener->Open(url);
    else
        Log::Warning("Open address: no address handler on this platform");
}

}  // namespace

std::string GameManager::MyEscapeURL(const std::string& url) const {
    const UrlOpener* opener = Services::Current().urlOpener;
    if (!opener) return url;
    std::string escaped = opener->Escape(url);
    std::string out;
    out.reserve(escaped.size());
    for (char c : escaped) {
        if (c == '+')
            out += "%20";
        else
            out += c;
    }
    return out;
}

void GameManager::Feedback() {
    SoundFX::Click();
    const DeviceInfo* device = Services::Current().deviceInfo;
    const std::string name = device ? device->DeviceName() : "";
    const std::string model = device ? device->DeviceModel() : "";
    const std::string subject = MyEscapeURL("Tilvane Feedback");
    const std::string body = MyEscapeURL("\n\n\nSent From,\n" + name + "\n" + model);
    Open("mailto:" + std::string(AppAddresses::kFeedbackMail) + "?subject=" + subject +
         "&body=" + body);
}

void GameManager::ShowMessage(const std::string& text) {
    Messages::Show(text);
}

void GameManager::btnExit() {
    if (Engine* engine = Engine::Instance()) engine->Quit(0);
}

void GameManager::saveUsername() {
    if (InputField* field = _username.Get()) Prefs::SetString(LevelKeys::kUsername, field->text());
}

}  // namespace tv
