// Timed routines: C++20 coroutines that wait in game time.
//
//   Routine Blink(float period) {            // a member of a component, arguments by value
//       while (true) { Toggle(); co_await Wait(period); }
//   }
//   StartCoroutine(Blink(0.3f));
//
// A routine runs at once up to its first co_await. Wait(s) counts from the end of the current
// frame, which is the frame's time (a frame advances the clock to the end of the span it plays),
// and resumes on the first frame whose time is at least s later, so a 0.75 s rest followed by 100
// waits of 0.1 s lasts 10.75 s; NextFrame() resumes on the next frame; NextFixedStep() after the
// next physics step. The scheduler owns the frames; stopping a routine that is running ends it
// when it next suspends, so a routine may deactivate its own object safely.
#pragma once

#include <coroutine>
#include <cstdint>
#include <vector>

#include "engine/time/wait_queue.h"

namespace engine {

class RoutineScheduler;

class Routine {
public:
    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        std::uint32_t slot = 0;
        Routine get_return_object() {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle Release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Names a started routine; stays valid (and harmless) after the routine ended.
struct RoutineId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
};

struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitNextFixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

inline WaitSeconds Wait(float seconds) {
    return {seconds};
}
inline WaitNextFrame NextFrame() {
    return {};
}
inline WaitNextFixedStep NextFixedStep() {
    return {};
}

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Starts the routine and runs it to its first suspension.
    RoutineId Start(Routine routine);
    void Stop(RoutineId id);
    bool Running(RoutineId id) const;
    // The current frame's time, from which new waits count.
    void SetNow(double now) { now_ = now; }
    // Resumes the routines whose wait is over and those waiting for a frame.
    void RunFrame();
    void RunFixedStep();
    std::size_t ActiveCount() const { return active_; }

private:
    friend struct WaitSeconds;
    friend struct WaitNextFrame;
    friend struct WaitNextFixedStep;

    struct Slot {
        Routine::Handle handle;
        std::uint32_t generation = 1;
        bool running = false;
        bool stopRequested = false;
        bool live = false;
    };
    struct Waiter {
        std::uint32_t slot, generation;
    };

    void Resume(std::uint32_t slot, std::uint32_t generation);
    void Finish(std::uint32_t slot);
    void ResumeAll(std::vector<Waiter>& waiters);

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    WaitQueue timed_;
    std::vector<TimedWait> due_;
    std::vector<Waiter> nextFrame_, nextFixed_, batch_;
    std::uint64_t order_ = 0;
    double now_ = 0;
    std::size_t active_ = 0;
};

}  // namespace engine
