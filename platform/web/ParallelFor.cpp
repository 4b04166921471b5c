// The browser build has no threads: the calls run one after another on the caller's thread.
#include "platform/ParallelFor.h"

namespace tv {

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work, unsigned) {
    for (std::size_t i = 0; i < count; ++i) work(i);
}

}  // namespace tv
