/*
 * Resolves each call to the bound store or to one fallback built on first use, whose values a
 * later Bind() does not carry over.
 */
#include "platform/Prefs.h"

#include "platform/Log.h"

namespace tv {
namespace {

PreferenceStore* bound = nullptr;
bool warnedUnbound = false;

}  // namespace

void Prefs::Bind(PreferenceStore* store) {
    bound = store;
    // Re-arms the warning for the next unbound spell.
    warnedUnbound = false;
}

PreferenceStore& Prefs::Store() {
    if (bound) return *bound;
    if (!warnedUnbound) {
        Log::Warning("Prefs: no preference store bound; values are kept in memory only");
        warnedUnbound = true;
    }
    static PreferenceStore fallback;
    return fallback;
}

}  // namespace tv
