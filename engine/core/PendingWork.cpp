/*
 * Counts the holds that are out; a flag in each makes sure it is subtracted once, however often it
 * is moved or released.
 */
#include "engine/core/PendingWork.h"

namespace tv {

PendingWork::Hold::Hold() : held_(true) {
    ++count_;
}

PendingWork::Hold& PendingWork::Hold::operator=(Hold&& other) noexcept {
    if (this != &other) {
        // The target's own hold ends first; other's count then passes over unchanged.
        Release();
        held_ = other.held_;
        other.held_ = false;
    }
    return *this;
}

void PendingWork::Hold::Release() {
    if (!held_) return;
    held_ = false;
    --count_;
}

bool PendingWork::KeepWaiting(std::chrono::steady_clock::time_point since) {
    return Any() && std::chrono::steady_clock::now() - since < kMaxWait;
}

}  // namespace tv
