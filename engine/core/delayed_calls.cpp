// SPDX-License-Identifier: MIT
#include "engine/core/delayed_calls.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

namespace {
// Holds timed calls in one list in the order they were added, with absolute due times and a weak
// reference to the owner. Cancelling sets a flag, and the entries are erased at the end of a step,
// so a running call may cancel others or itself without shifting the indices in use.
constexpr double kEpsilon = 1e-6;
}

CallId DelayedCalls::add(Component& owner, double delay, double interval, bool realtime,
                         std::function<void()> fn) {
    const Time* t = Engine::currentTime();
    double now = t ? (realtime ? t->unscaledTime() : t->time()) : 0.0;
    Entry e;
    e.at = now + std::max(0.0, delay);
    e.interval = interval;
    e.realtime = realtime;
    e.madeInFrame = t ? t->frameCount() : 0;
    e.id = nextId_++;
    e.owner = WeakRef<Component>(owner);
    e.fn = std::move(fn);
    entries_.push_back(std::move(e));
    return entries_.back().id;
}

void DelayedCalls::cancel(CallId id) {
    for (auto& e : entries_)
        if (e.id == id) e.cancelled = true;
}

void DelayedCalls::cancelAll(const Component& owner) {
    for (auto& e : entries_)
        if (e.owner.get() == &owner) e.cancelled = true;
}

bool DelayedCalls::has(const Component& owner) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return !e.cancelled && e.owner.get() == &owner; });
}

// The length is read once, so calls added while stepping wait for a later step.
void DelayedCalls::step(const Time& time) {
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Entry& e = entries_[i];
        if (e.cancelled) continue;
        if (!e.owner) {
            e.cancelled = true;
            continue;
        }
        double now = e.realtime ? time.unscaledTime() : time.time();
        // The tolerance absorbs rounding in summed frame times. The frame test makes a zero-delay
        // call added in frame 10 wait until frame 11.
        if (now + kEpsilon < e.at || time.frameCount() <= e.madeInFrame) continue;
        // The call may schedule more calls (moving the array): keep the function aside meanwhile.
        std::function<void()> fn = std::move(e.fn);
        bool repeat = e.interval >= 0.0;
        if (repeat)
            e.at += std::max(e.interval, 1e-3);
        else
            e.cancelled = true;
        CallId id = e.id;
        try {
            fn();
        } catch (const std::exception& ex) {
            Log::error(std::string("delayed call failed: ") + ex.what());
        }
        // The call may have reallocated the list, so the entry is looked up again by index.
        Entry& again = entries_[i];
        if (again.id == id && repeat && !again.cancelled) again.fn = std::move(fn);
    }
    std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
}

int DelayedCalls::count() const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.cancelled; }));
}

}  // namespace engine
