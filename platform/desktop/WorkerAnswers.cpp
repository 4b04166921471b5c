#include "platform/desktop/WorkerAnswers.h"

#include <utility>

namespace tv {

WorkerAnswers::~WorkerAnswers() {
    // An answer may ask its service for more (a dependency check's answer starts a fetch), and
    // so add a thread while the first ones are joined: join until no thread is left.
    for (;;) {
        std::vector<std::thread> threads;
        {
            std::lock_guard lock(mutex_);
            threads.swap(threads_);
        }
        if (threads.empty()) return;
        for (std::thread& thread : threads) thread.join();
    }
}

void WorkerAnswers::Run(std::function<void()> answer) {
    if (!answer) return;
    std::lock_guard lock(mutex_);
    // Few calls ever come (a check and a fetch at start-up), so finished threads are simply kept
    // until the owner joins them.
    threads_.emplace_back(std::move(answer));
}

}  // namespace tv
