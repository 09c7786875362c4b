// SPDX-License-Identifier: MIT
#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace engine {

/// A timed routine: a C++20 coroutine that a component starts and the engine steps once a frame.
///
///   Routine Blink() {
///       for (int i = 0; i < 3; ++i) { hide(); co_await wait(0.2); show(); co_await wait(0.2); }
///   }
///   startRoutine(Blink());
///
/// Inside a routine: `co_await wait(s)` (game time; stops while the time scale is 0),
/// `co_await waitRealtime(s)`, `co_await nextFrame()`, `co_await until(pred)` and
/// `co_await OtherRoutine()` (runs the other routine to its end first).
/// A routine that throws is ended and logged; it never takes the frame down.
class Routine {
  public:
    enum class Wait { None, Frame, Seconds, Realtime, Until, Child };

    struct promise_type {
        Wait wait = Wait::None;
        double resumeAt = 0.0;       ///< absolute time for Seconds / Realtime
        long long suspendFrame = 0;  ///< frame of the suspension: no wait ends within it
        std::function<bool()> predicate;
        std::coroutine_handle<promise_type> child;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        /// Frames come from free lists by size and go back to them: a routine started each
        /// volley or wave allocates nothing once as many have run at once before.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(h_); }
    Handle release() { return std::exchange(h_, {}); }

    // Awaiting a routine from another routine runs it as a child.
    bool await_ready() const noexcept { return !h_; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

  private:
    explicit Routine(Handle h) : h_(h) {}
    void reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Handle h_;
};

/// Resumes a routine chain: steps the innermost awaited child, finishing children into their
/// parents. Returns true when the whole chain has finished.
bool resumeRoutineChain(Routine::Handle root);
/// Destroys a routine chain (the root and any awaited children).
void destroyRoutineChain(Routine::Handle root);
/// The innermost awaited routine of a chain: the one whose wait decides when the chain resumes.
Routine::Handle routineLeaf(Routine::Handle root);

struct WaitAwaiter {
    Routine::Wait kind;
    double seconds = 0.0;
    std::function<bool()> predicate;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

/// Waits `seconds` of scaled game time (at least one frame).
WaitAwaiter wait(double seconds);
/// Waits `seconds` of real time, also while the game is paused (at least one frame).
WaitAwaiter waitRealtime(double seconds);
/// Waits until the next frame's routine step.
WaitAwaiter nextFrame();
/// Waits until `predicate` returns true; it is first checked on the next frame.
WaitAwaiter until(std::function<bool()> predicate);

}  // namespace engine
