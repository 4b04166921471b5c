#pragma once
// Runs a service's answer on a worker thread of its own, for the interfaces that promise their
// answers there (the cloud services' dependency checks and fetches), so callers meet the same
// threading on the desktop as on a phone. The threads are joined when the owner goes, so no
// answer runs after its service is destroyed.
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tv {

class WorkerAnswers {
public:
    WorkerAnswers() = default;
    ~WorkerAnswers();
    WorkerAnswers(const WorkerAnswers&) = delete;
    WorkerAnswers& operator=(const WorkerAnswers&) = delete;

    void Run(std::function<void()> answer);

private:
    std::mutex mutex_;
    std::vector<std::thread> threads_;
};

}  // namespace tv
