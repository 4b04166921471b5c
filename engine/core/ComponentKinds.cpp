#include "engine/core/ComponentKinds.h"

#include <atomic>
#include <cstdlib>

namespace tv {

std::uint32_t NextComponentTypeIndex() {
    static std::atomic<std::uint32_t> next{0};
    const std::uint32_t index = next.fetch_add(1, std::memory_order_relaxed);
    if (index >= 0xffff) std::abort();  // components keep their type index in 16 bits
    return index;
}

}  // namespace tv
