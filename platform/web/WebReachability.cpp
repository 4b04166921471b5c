/*
 * Combines the forced-offline switch with the browser's answer; when forced, the browser isn't
 * asked.
 */
#include "platform/web/WebReachability.h"

// web/compat/library_page.js
extern "C" {
int tv_js_online();
}

namespace tv {
namespace {}  // namespace

bool WebReachability::IsReachable() const {
    return !forcedOffline_ && tv_js_online() != 0;
}

}  // namespace tv
