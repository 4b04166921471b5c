#pragma once
// Runs the timed sequences and delayed calls of behaviours. Owned by the World.
#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Task.h"

namespace tv {

class Behaviour;

class Scheduler {
public:
    ~Scheduler();

    void Start(Behaviour* owner, Task task);
    void StopAll(const Behaviour* owner);
    int Count(const Behaviour* owner) const;

    void Invoke(Behaviour* owner, std::string_view name, float delay, float interval,
                std::function<void()> fn);
    void Cancel(const Behaviour* owner, std::string_view name);  // empty name: all of owner
    bool IsInvoking(const Behaviour* owner, std::string_view name) const;

    // Resumes sequences whose wait is over (not the end-of-frame ones) and runs due calls.
    void RunFrame();
    // Resumes the sequences waiting for the end of this frame.
    void RunEndOfFrame();
    // Whether a sequence waits for the end of this frame: it reads the drawn picture back, so
    // the engine draws the frame even when nothing changed.
    bool WaitsForEndOfFrame() const;
    void Clear();

private:
    struct Entry {
        Handle owner;
        const Behaviour* ownerPtr;
        std::coroutine_handle<> root;
        CoroutineState state;
        bool dead = false;
    };
    struct Call {
        Handle owner;
        const Behaviour* ownerPtr;
        std::string name;
        double due;
        float interval;  // < 0: once
        std::function<void()> fn;
        bool dead = false;
    };
    void Resume(Entry& e);
    bool Due(const Entry& e, bool endOfFrame) const;
    void Sweep();

    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<std::unique_ptr<Call>> calls_;
    bool running_ = false;
};

}  // namespace tv
