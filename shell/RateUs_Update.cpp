/*
 * Counts starts in the preferences and shows or hides the panel by that count.
 */
#include "shell/RateUs_Update.h"

#include "common/LevelKeys.h"
#include "common/SoundFX.h"
#include "platform/Prefs.h"
#include "platform/services/Services.h"

namespace tv {

void RateUs_Update::Start() {
    const int32_t starts = Prefs::GetInt(LevelKeys::kRateUsLaunch, 0);
    if (starts == kShowOnCount) ShowrateUs();
    // Written on each start: 0 becomes 1, then 1 shows the panel and becomes 2. After a rating 99
    // becomes 100, still past the showing count.
    Prefs::SetInt(LevelKeys::kRateUsLaunch, starts + 1);
}

void RateUs_Update::ShowrateUs() {
    SetShown(RateUsPanel, true);
}

void RateUs_Update::OpenUrl(const std::string& url) {
    Prefs::SetInt(LevelKeys::kRateUsLaunch, LevelKeys::kRateUsDone);
    SoundFX::Click();
    if (UrlOpener* opener = Services::Current().urlOpener) opener->Open(url);
    SetShown(RateUsPanel, false);
}

void RateUs_Update::Later() {
    SoundFX::Click();
    SetShown(RateUsPanel, false);
}

}  // namespace tv
