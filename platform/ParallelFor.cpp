/*
 * Threads claim indices from one shared atomic counter, so a quick one takes more of the work.
 */
#include "platform/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace tv {

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work,
                 unsigned maxThreads) {
    std::atomic<std::size_t> next{0};
    auto drain = [&] {
        for (std::size_t i; (i = next++) < count;) work(i);
    };
    // hardware_concurrency may return 0, which the clamp makes 1; 3 items on 8 cores give 2
    // helpers.
    const std::size_t threads = std::min<std::size_t>(
        count, std::clamp(std::thread::hardware_concurrency(), 1u, std::max(1u, maxThreads)));
    std::vector<std::thread> helpers;
    for (std::size_t t = 1; t < threads; ++t) helpers.emplace_back(drain);
    drain();
    for (std::thread& helper : helpers) helper.join();
}

}  // namespace tv
