#pragma once
// Timed sequences as C++20 coroutines:
//     Task Blink() { co_await Wait(0.5f); ...; co_await NextFrame(); ... }
//     StartCoroutine(Blink());
// A Task may also await another Task (it runs inside the caller's sequence). The frame loop
// resumes sequences; none of this is a thread. A coroutine frame must keep handles, not raw
// pointers, to other objects across a co_await: they may be destroyed meanwhile. Member
// coroutines may use `this`, because the sequences of a behaviour die with it.
//
// Hazard: GCC 12 destroys some temporaries of a co_await expression twice. An Until whose
// lambda captures something with a destructor (a shared_ptr, a string) must be a named local:
//     WaitAwaiter loaded = Until([load] { return load->done; });
//     co_await loaded;
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace tv {

enum class WaitKind { None, Scaled, Realtime, NextFrame, EndOfFrame, Until };

// The running sequence the awaitables below register with; set by the scheduler around resume.
struct CoroutineState {
    std::coroutine_handle<> resumePoint;
    WaitKind kind = WaitKind::None;
    double until = 0;    // scaled or real time at which to resume
    unsigned frame = 0;  // frame counter at the time of the wait
    std::function<bool()> predicate;
    static CoroutineState*& Current();
};

// Symmetric transfer (an awaiter handing over to the next coroutine as a tail call) needs tail
// calls, which the browser build's WebAssembly goes without (its asyncify, which lets automation
// scripts pause for the page, cannot take them): there the handover is an ordinary call, which
// costs a little stack for each task awaiting another.
#if defined(__EMSCRIPTEN__)
#define TV_SYMMETRIC_TRANSFER 0
#else
#define TV_SYMMETRIC_TRANSFER 1
#endif

class [[nodiscard]] Task {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;
        bool starting = false;  // without symmetric transfer: inside the awaiter's first resume
        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
#if TV_SYMMETRIC_TRANSFER
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto next = h.promise().continuation;
                return next ? next : std::noop_coroutine();
            }
#else
            // A task that ended inside the awaiter's start hands back through its return; one
            // that ended later resumes the awaiting sequence itself.
            void await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                if (!h.promise().starting && h.promise().continuation)
                    h.promise().continuation.resume();
            }
#endif
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept {
            return {};
        }
        void return_void() {}
        void unhandled_exception() {
            std::terminate();
        }  // no exception crosses the frame loop
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : h_(h) {}
    Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Task() {
        if (h_) h_.destroy();
    }
    Handle Release() {
        return std::exchange(h_, {});
    }
    bool Valid() const {
        return bool(h_);
    }

    // Awaiting a task runs it as part of the awaiting sequence.
    bool await_ready() const noexcept {
        return !h_ || h_.done();
    }
#if TV_SYMMETRIC_TRANSFER
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
        h_.promise().continuation = parent;
        return h_;
    }
#else
    // Starts the task here; false (go on at once) when it already ended.
    bool await_suspend(std::coroutine_handle<> parent) noexcept {
        h_.promise().continuation = parent;
        h_.promise().starting = true;
        h_.resume();
        h_.promise().starting = false;
        return !h_.done();
    }
#endif
    void await_resume() const noexcept {}

private:
    Handle h_;
};

struct WaitAwaiter {
    WaitKind kind;
    double amount = 0;
    std::function<bool()> predicate;
    bool await_ready() const noexcept;
    void await_suspend(std::coroutine_handle<> h) noexcept;
    void await_resume() const noexcept {}
};

// Waits this many seconds of scaled time (stops while the time scale is 0).
WaitAwaiter Wait(float seconds);
// Waits real seconds, whatever the time scale.
WaitAwaiter WaitRealtime(float seconds);
// Resumes in the next frame.
WaitAwaiter NextFrame();
// Resumes at the end of this frame: after drawing, before the frame is shown.
WaitAwaiter EndOfFrame();
// Resumes in the first frame in which pred() is true (checked once a frame).
WaitAwaiter Until(std::function<bool()> pred);

}  // namespace tv
