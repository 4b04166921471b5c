#pragma once
// Settings a studio fixes for each build in the top CMakeLists.txt: the build code, which
// counts builds where the version text names releases, and the store page the update prompt
// opens. Read here so every screen that shows or opens them agrees.
#include <string_view>

namespace tv {

class BuildSettings {
public:
    // TILVANE_BUILD_CODE ("1"): shown after the version ("1.0.1") and compared with the
    // published "LatestBuildCode".
    static std::string_view BuildCode();
    // TILVANE_STORE_PAGE: the address where players get a new version.
    static std::string_view StorePage();
};

}  // namespace tv
