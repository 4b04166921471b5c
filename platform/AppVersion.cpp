#include "platform/AppVersion.h"

// Only this file sees the definition, so a new version rebuilds one file.
#ifndef TILVANE_VERSION
#error "TILVANE_VERSION comes from the top CMakeLists.txt"
#endif

namespace tv {

std::string_view AppVersion::Text() {
    return TILVANE_VERSION;
}

}  // namespace tv
