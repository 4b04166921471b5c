#pragma once
// The app's version text ("1.0"), set once for the whole build by TILVANE_VERSION in the top
// CMakeLists.txt. Device information, `--version` and any screen that shows the version read it
// here, so they cannot disagree.
#include <string_view>

namespace tv {

class AppVersion {
public:
    static std::string_view Text();
};

}  // namespace tv
