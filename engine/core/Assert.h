#pragma once
// Two of the three tiers of failure. A programmer error (a second singleton, an index past the
// end) stops the program at once with its message and place; misuse of an engine call by game
// code logs and lets the caller return. I/O failures are the third tier and come back as a
// Status or Result.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/Log.h"

#define TV_ASSERT(condition, message)                                                           \
    do {                                                                                        \
        if (!(condition)) {                                                                     \
            std::fprintf(stderr, "%s:%d: assertion failed: %s\n", __FILE__, __LINE__, message); \
            std::abort();                                                                       \
        }                                                                                       \
    } while (false)

namespace tv {

// Logs a misuse and returns false, for `if (!Misuse(ok, "why")) return;`.
inline bool Misuse(bool ok, std::string_view why) {
    if (!ok) Log::Warning(why);
    return ok;
}

}  // namespace tv
