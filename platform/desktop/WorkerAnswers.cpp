#include "platform/desktop/WorkerAnswers.h"

#include <utility>

namespace tv {

WorkerAnswers::~WorkerAnswers() {
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(mutex_);
        threads.swap(threads_);
    }
    for (std::thread& thread : threads) thread.join();
}

void WorkerAnswers::Run(std::function<void()> answer) {
    if (!answer) return;
    std::lock_guard lock(mutex_);
    // Few calls ever come (a check and a fetch at start-up), so finished threads are simply kept
    // until the owner joins them.
    threads_.emplace_back(std::move(answer));
}

}  // namespace tv
