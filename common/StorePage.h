#pragma once
// The store page of the app: the link a share carries and the place the update prompt and the
// rating send the player. A setting of the build, kept in one place.
#include <string_view>

namespace tv::StorePage {

inline constexpr std::string_view kAddress =
    "https://play.google.com/store/apps/details?id=org.tilvane.game";

}  // namespace tv::StorePage
