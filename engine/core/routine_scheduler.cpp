// SPDX-License-Identifier: MIT
#include "engine/core/routine_scheduler.h"

#include <algorithm>

#include "engine/core/time.h"

namespace engine {

namespace {
constexpr double kEpsilon = 1e-6;  // 1/60 s frames summed in doubles must not miss a wait by rounding
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_)
        if (e.handle) destroyRoutineChain(e.handle);
}

RoutineId RoutineScheduler::start(Component& owner, Routine routine) {
    // 0 is never a real id, as nextId_ starts at 1; running_ also uses it for "no routine is
    // running".
    if (!routine.valid()) return 0;
    RoutineId id = nextId_++;
    entries_.push_back({routine.release(), WeakRef<Component>(owner), id, false});
    // The first step runs inside start(), up to the first wait, so the routine may already have
    // ended when the caller gets its id.
    run(entries_.size() - 1, true);
    return id;
}

bool RoutineScheduler::run(std::size_t index, bool first) {
    RoutineId id = entries_[index].id;
    Routine::Handle root = entries_[index].handle;
    // Saved because a routine may start another during its step; the nested run() must put the
    // outer id back.
    RoutineId outer = running_;
    running_ = id;
    Routine::Handle leaf = first ? root : routineLeaf(root);
    leaf.resume();
    bool done = resumeRoutineChain(root);
    running_ = outer;
    // The routine may have started others (the array may have moved) or stopped itself.
    auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    if (it == entries_.end()) return true;
    if (done || it->stopped) {
        finish(static_cast<std::size_t>(it - entries_.begin()));
        return true;
    }
    return false;
}

// Frees the frames but leaves the entry in place with an empty handle, so indices held by the
// loops here stay valid. step() erases such entries at its end.
void RoutineScheduler::finish(std::size_t index) {
    Entry& e = entries_[index];
    if (e.handle) destroyRoutineChain(e.handle);
    e.handle = {};
    e.stopped = true;
}

void RoutineScheduler::stop(RoutineId id) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].id != id || !entries_[i].handle) continue;
        // A coroutine must not be destroyed while it is executing, so the running one is only
        // marked and run() finishes it.
        if (id == running_)
            entries_[i].stopped = true;  // destroyed once it is back from its step
        else
            finish(i);
    }
}

void RoutineScheduler::stopAll(const Component& owner) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (!e.handle) continue;
        Component* o = e.owner.get();
        // Entries whose owner no longer exists are ended along with those of `owner`.
        if (o != nullptr && o != &owner) continue;
        if (e.id == running_)
            e.stopped = true;
        else
            finish(i);
    }
}

bool RoutineScheduler::ready(Routine::Handle leaf, const Time& time) const {
    auto& p = leaf.promise();
    // A wait begun in frame 10 can end in frame 11 at the earliest, even wait(0).
    if (time.frameCount() <= p.suspendFrame) return false;
    switch (p.wait) {
        case Routine::Wait::None:
        case Routine::Wait::Frame:
            return true;
        case Routine::Wait::Seconds:
            return time.time() + kEpsilon >= p.resumeAt;
        case Routine::Wait::Realtime:
            return time.unscaledTime() + kEpsilon >= p.resumeAt;
        case Routine::Wait::Until:
            // An empty predicate counts as true; calling an empty std::function would throw.
            return !p.predicate || p.predicate();
        case Routine::Wait::Child:
            return false;
    }
    return false;
}

void RoutineScheduler::step(const Time& time) {
    // Routines started during this pass are appended beyond n and are not visited, since start()
    // has already given them their first step.
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (!entries_[i].handle) continue;
        // The owner is gone, so the routine ends without being resumed; its code may still refer
        // to that component.
        if (!entries_[i].owner) {
            finish(i);
            continue;
        }
        // Only the innermost routine's wait counts; the outer ones are waiting for their child.
        if (!ready(routineLeaf(entries_[i].handle), time)) continue;
        run(i, false);
    }
    // Erased only after the loop, because removing entries earlier would shift the ones still to
    // be visited.
    std::erase_if(entries_, [](const Entry& e) { return !e.handle; });
}

int RoutineScheduler::count() const {
    // A routine that stopped itself keeps its handle until its step returns, so the flag is
    // checked as well.
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [](const Entry& e) { return e.handle && !e.stopped; }));
}

}  // namespace engine
