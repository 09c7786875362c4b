// SPDX-License-Identifier: MIT
#include "engine/core/main_thread_dispatcher.h"

#include <exception>

#include "engine/core/log.h"

namespace engine {

// Collects functions under a lock and runs them in the Input phase with the lock released. An
// exception derived from std::exception is logged, and the remaining functions still run.
void MainThreadDispatcher::post(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(fn));
}

std::size_t MainThreadDispatcher::pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void MainThreadDispatcher::drain() {
    {
        std::lock_guard lock(mutex_);
        // After the swap, a running function can post again without deadlock; its call waits for
        // the next drain.
        running_.swap(queue_);
    }
    for (auto& fn : running_) {
        try {
            fn();
        } catch (const std::exception& e) {
            Log::error(std::string("main-thread call failed: ") + e.what());
        }
    }
    running_.clear();
}

void MainThreadDispatcher::step(Phase phase, Engine&) {
    if (phase == Phase::Input) drain();
}

}  // namespace engine
