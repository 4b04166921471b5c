#pragma once
// Percent-encoding for addresses: every byte the caller's rule does not keep becomes %XX (upper
// case hex). Object paths, typed bucket addresses and form queries each keep a different set.
#include <string>
#include <string_view>

namespace tv {

class PercentEncoding {
public:
    using Keep = bool (*)(unsigned char);
    // spaceAsPlus: a space becomes '+', as form queries write it.
    static std::string Encode(std::string_view text, Keep keep, bool spaceAsPlus = false);
};

}  // namespace tv
