// The browser build has no threads: an answer runs on the main thread, from the main-thread
// queue, never inside the call that asked (as on a worker thread). One still waiting when its
// owner goes runs then, as the desktop's join would have let it finish.
#include "platform/desktop/WorkerAnswers.h"

#include <map>
#include <utility>
#include <vector>

#include "platform/MainThreadQueue.h"

namespace tv {
namespace {

std::map<const WorkerAnswers*, std::vector<std::function<void()>>>& Waiting() {
    static std::map<const WorkerAnswers*, std::vector<std::function<void()>>> waiting;
    return waiting;
}

void RunWaiting(const WorkerAnswers* owner) {
    auto found = Waiting().find(owner);
    if (found == Waiting().end()) return;
    std::vector<std::function<void()>> answers = std::move(found->second);
    Waiting().erase(found);
    for (auto& answer : answers) answer();
}

}  // namespace

WorkerAnswers::~WorkerAnswers() {
    RunWaiting(this);
}

void WorkerAnswers::Run(std::function<void()> answer) {
    if (!answer) return;
    Waiting()[this].push_back(std::move(answer));
    MainThreadQueue::Main().Post([this] { RunWaiting(this); });
}

}  // namespace tv
