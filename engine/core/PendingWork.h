#pragma once
// Work that a quit or a screen load should let finish first: a picture asked for but not yet
// read back and written (the thumbnail of a level just left). Whoever starts such work holds a
// PendingWork::Hold until it is done; the engine, before it ends, runs frames while a hold is
// out (Engine::FinishPendingWork), and a requested screen load waits for the holds of the old
// screen (Screens::RunPendingLoad). Both wait at most kMaxWait of real time, so a hold that is
// never given back costs a second, not the exit.
//
// Main thread only: holds are taken and given back by game code in the frame loop.
#include <chrono>

namespace tv {

class PendingWork {
public:
    static constexpr std::chrono::milliseconds kMaxWait{1000};

    // Counts as pending from construction until Release() or destruction.
    class Hold {
    public:
        Hold();
        ~Hold() { Release(); }
        Hold(Hold&& other) noexcept : held_(other.held_) { other.held_ = false; }
        Hold& operator=(Hold&& other) noexcept;
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        void Release();
        bool Held() const { return held_; }

    private:
        bool held_ = false;
    };

    static bool Any() { return count_ > 0; }
    static int Count() { return count_; }

    // Whether a waiter that began waiting at `since` should go on: work is pending and the
    // wait is not over.
    static bool KeepWaiting(std::chrono::steady_clock::time_point since);

private:
    static inline int count_ = 0;
};

}  // namespace tv
