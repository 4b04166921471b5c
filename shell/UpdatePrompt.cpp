#include "shell/UpdatePrompt.h"

#include "common/Messages.h"
#include "common/SoundFX.h"
#include "engine/ui/Text.h"
#include "online/GetFirebaseRemoteConfig.h"
#include "platform/AppVersion.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/services/Services.h"

namespace tv {

void UpdatePrompt::checkForUpdate() {
    if (canUpdate) return;
    GetFirebaseRemoteConfig* config = GetFirebaseRemoteConfig::Instance;
    if (!config || !config->_loaded() || config->_dontaskforupdate) return;
    if (Prefs::GetString(GetFirebaseRemoteConfig::kShowUpdatePanel) != "True") return;
    const std::string latest = Prefs::GetString(GetFirebaseRemoteConfig::kLatestVersion);
    if (latest.find('.') == std::string::npos) return;
    const std::string build = Prefs::GetString(GetFirebaseRemoteConfig::kLatestBuildCode);

    const DeviceInfo* device = Services::Current().deviceInfo;
    const std::string installed = device ? device->AppVersion() : std::string(AppVersion::Text());
    if (installed == latest && config->versionCode == build) {
        if (Text* label = newVersionText.Get()) label->text.clear();
        SetShown(UpdateButton, false);
        canUpdate = true;
        return;
    }
    Log::Info("New Version Available");
    if (Text* label = newVersionText.Get()) {
        // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about "." + std::string.
        std::string text = latest;
        text.append(1, '.').append(build).append(1, ' ').append(Messages::Translate("Available"));
        label->text = text;
    }
    SetShown(UpdateButton, true);
    SetShown(UpdateGamePanel, true);
    canUpdate = true;
    config->_dontaskforupdate = true;
}

void UpdatePrompt::cancelUpdate() {
    SetShown(UpdateGamePanel, false);
}

void UpdatePrompt::OpenUrl(const std::string& url) {
    SoundFX::Click();
    if (UrlOpener* opener = Services::Current().urlOpener) opener->Open(url);
    SetShown(UpdateGamePanel, false);
}

}  // namespace tv
