// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine {

class Time;

/// Operations called after a number of seconds, each owned by a component: a call whose owner
/// is destroyed first is dropped. Due calls run in the order they were scheduled.
class DelayedCalls {
  public:
    CallId add(Component& owner, double delay, double interval, bool realtime, std::function<void()> fn);
    void cancel(CallId id);
    void cancelAll(const Component& owner);
    bool has(const Component& owner) const;
    void step(const Time& time);
    int count() const;

  private:
    struct Entry {
        double at = 0.0;
        double interval = -1.0;  ///< < 0: once
        bool realtime = false;
        bool cancelled = false;
        long long madeInFrame = 0;
        CallId id = 0;
        WeakRef<Component> owner;
        std::function<void()> fn;
    };
    std::vector<Entry> entries_;
    CallId nextId_ = 1;
};

}  // namespace engine
