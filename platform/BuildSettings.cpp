/*
 * Hands out two texts fixed at build time as views, so a call copies nothing and cannot fail.
 */
#include "platform/BuildSettings.h"

#if !defined(TILVANE_BUILD_CODE) || !defined(TILVANE_STORE_PAGE)
#error "TILVANE_BUILD_CODE and TILVANE_STORE_PAGE come from the top CMakeLists.txt"
#endif

namespace tv {

std::string_view BuildSettings::BuildCode() {
    return TILVANE_BUILD_CODE;
}

std::string_view BuildSettings::StorePage() {
    return TILVANE_STORE_PAGE;
}

}  // namespace tv
