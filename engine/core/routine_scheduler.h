// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/weak_ref.h"

namespace engine {

class Time;

/// Steps the routines of all components once a frame. Entries live in one array that keeps its
/// capacity, so waiting routines cost no allocation per frame.
class RoutineScheduler {
  public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    RoutineId start(Component& owner, Routine routine);
    void stop(RoutineId id);
    void stopAll(const Component& owner);
    void step(const Time& time);
    int count() const;

  private:
    struct Entry {
        Routine::Handle handle;
        WeakRef<Component> owner;
        RoutineId id = 0;
        bool stopped = false;
    };
    bool ready(Routine::Handle leaf, const Time& time) const;
    /// Resumes the chain at `index`; returns true when it finished or was stopped meanwhile.
    bool run(std::size_t index, bool first);
    void finish(std::size_t index);

    std::vector<Entry> entries_;
    RoutineId nextId_ = 1;
    RoutineId running_ = 0;
};

}  // namespace engine
