/*
 * Queues each answer with a weak reference to its owner's flag, tested when it runs; empty answers
 * are not queued.
 */
#include "platform/desktop/MainThreadAnswers.h"

#include <utility>

namespace tv {

MainThreadAnswers::MainThreadAnswers(MainThreadQueue& queue) : queue_(queue) {}

void MainThreadAnswers::Post(std::function<void()> answer) {
    if (!answer) return;
    queue_.Post([alive = std::weak_ptr<const bool>(alive_), answer = std::move(answer)] {
        if (alive.lock()) answer();
    });
}

}  // namespace tv
