#pragma once
// Two settings of the build: where the store page and the feedback mail go. The store page is
// set in the top CMakeLists.txt; a release for another support team changes the mail here.
#include <string>
#include <string_view>

#include "platform/BuildSettings.h"

namespace tv::AppAddresses {

// The build's TILVANE_STORE_PAGE (platform/BuildSettings.h).
inline std::string StorePage() {
    return std::string(BuildSettings::StorePage());
}
inline constexpr std::string_view kFeedbackMail = "feedback@tilvane.app";

}  // namespace tv::AppAddresses
