#include "platform/web/WebReachability.h"

#include <emscripten/emscripten.h>

namespace tv {
namespace {

EM_JS(int, tv_js_online, (),
      { return typeof navigator == = "undefined" || navigator.onLine != = false ? 1 : 0; });

}  // namespace

bool WebReachability::IsReachable() const {
    return !forcedOffline_ && tv_js_online() != 0;
}

}  // namespace tv
