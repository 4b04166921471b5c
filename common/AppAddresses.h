#pragma once
// Two settings of the build: where the store page and the feedback mail go. A release for
// another store or another support team changes them here.
#include <string_view>

namespace tv::AppAddresses {

inline constexpr std::string_view kStorePage =
    "https://play.google.com/store/apps/details?id=app.tilvane.game";
inline constexpr std::string_view kFeedbackMail = "feedback@tilvane.app";

}  // namespace tv::AppAddresses
