#pragma once
// Puts a PNG on the desktop's clipboard through a helper program, since SDL's clipboard holds
// text only: wl-copy under Wayland, xclip under X11, whichever has its display and is installed.
// The helper is started directly (no shell), found only in absolute folders of PATH, fed the
// picture on its standard input and given a few seconds to take it; both helpers then keep the
// picture on offer by themselves after they return. Any thread.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Result.h"

namespace tv {

class ClipboardImage {
public:
    struct Tool {
        std::string name;               // what the share reports ("wl-copy", "xclip")
        std::string program;            // an absolute path
        std::vector<std::string> args;  // after the program's own name
    };

    // The helper for this session, or none: wl-copy when WAYLAND_DISPLAY is set, else xclip
    // when DISPLAY is set, each only when found on PATH.
    static std::optional<Tool> Find();
    // An executable regular file named `name` in an absolute folder of PATH, or "".
    static std::string FindOnPath(std::string_view name);

    // Runs `tool` with `png` on its standard input. Fails when it cannot start, does not take
    // the whole picture, ends with another status than 0 or takes longer than `timeout` (it is
    // then stopped).
    static Status Copy(const Tool& tool, std::string_view png,
                       std::chrono::milliseconds timeout = std::chrono::seconds(5));
};

}  // namespace tv
