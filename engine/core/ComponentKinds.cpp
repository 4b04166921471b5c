#include "engine/core/ComponentKinds.h"

#include <atomic>

namespace tv {

std::uint32_t NextComponentTypeIndex() {
    static std::atomic<std::uint32_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace tv
