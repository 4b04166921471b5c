#pragma once
// How an asynchronous service call ended: completed, faulted (with the error text) or cancelled.
#include <string>

namespace tv {

struct TaskResult {
    enum class State { Completed, Faulted, Cancelled };

    State state = State::Completed;
    std::string error;  // set when faulted

    bool Completed() const { return state == State::Completed; }
    bool Faulted() const { return state == State::Faulted; }
    bool Cancelled() const { return state == State::Cancelled; }
};

}  // namespace tv
