#pragma once
// Handles are index + generation. A handle whose target was destroyed reads as empty, so a
// component can keep a reference across frames without dangling.
#include <cstdint>
#include <functional>

namespace tv {

struct Handle {
    uint32_t index = 0;
    uint32_t gen = 0;  // 0 is never a live generation: a default handle is empty
    constexpr bool IsNull() const { return gen == 0; }
    constexpr bool operator==(const Handle&) const = default;
};

struct HandleHash {
    size_t operator()(Handle h) const {
        return std::hash<uint64_t>()((uint64_t(h.index) << 32) | h.gen);
    }
};

}  // namespace tv
