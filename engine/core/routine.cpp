// SPDX-License-Identifier: MIT
#include "engine/core/routine.h"

#include <algorithm>
#include <cstddef>
#include <exception>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

namespace {

/// Free coroutine frames of one thread, by size class (multiples of 64 bytes up to 4 KiB; larger
/// frames go straight to the heap).
struct FramePool {
    static constexpr std::size_t kGrain = 64;
    // classOf() never gives 0, so lists 1 to 63 are in use and the largest pooled block is 63 * 64
    // = 4032 bytes.
    static constexpr std::size_t kClasses = 64;
    struct Node {
        // The link is stored in the freed block itself, so a free list needs no memory of its own.
        Node* next;
    };
    Node* free[kClasses] = {};
    ~FramePool() {
        for (Node*& head : free)
            while (head) {
                Node* n = head;
                head = n->next;
                ::operator delete(n);
            }
    }
    static std::size_t classOf(std::size_t size) {
        // Rounds up to whole grains: 64 bytes give class 1, 65 give class 2, 200 give class 4.
        return std::max<std::size_t>(1, (size + kGrain - 1) / kGrain);
    }
};

FramePool& framePool() {
    // One pool per thread needs no lock; a frame joins the list of the thread that frees it.
    thread_local FramePool pool;
    return pool;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t c = FramePool::classOf(size);
    if (c >= FramePool::kClasses) return ::operator new(size);
    FramePool& pool = framePool();
    if (FramePool::Node* n = pool.free[c]) {
        pool.free[c] = n->next;
        return n;
    }
    // Allocates the full class size, not just `size`, because the block may later be reused for
    // any frame of the same class.
    return ::operator new(c* FramePool::kGrain);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    // Must work out the same class as operator new did for this size, or a block could be handed
    // out for a frame too big for it.
    const std::size_t c = FramePool::classOf(size);
    if (c >= FramePool::kClasses) {
        ::operator delete(frame);
        return;
    }
    FramePool& pool = framePool();
    auto* n = static_cast<FramePool::Node*>(frame);
    n->next = pool.free[c];
    pool.free[c] = n;
}

void Routine::promise_type::unhandled_exception() {
    try {
        // Runs while the exception is being handled, so a bare throw raises it again and the catch
        // clauses can sort it. Once this returns, the coroutine goes to its final suspension and
        // counts as done, so a parent awaiting it carries on.
        throw;
    } catch (const std::exception& e) {
        Log::error(std::string("routine failed: ") + e.what());
    } catch (...) {
        Log::error("routine failed with an unknown error");
    }
    wait = Wait::None;
}

bool Routine::await_suspend(Handle parent) {
    // Takes the frame out of the awaited Routine, whose destructor would otherwise destroy it
    // while the chain still uses it.
    Handle child = release();
    child.resume();
    if (resumeRoutineChain(child)) {
        child.destroy();
        return false;  // finished at once: the parent goes on without a frame's pause
    }
    parent.promise().wait = Wait::Child;
    parent.promise().child = child;
    return true;
}

Routine::Handle routineLeaf(Routine::Handle root) {
    Routine::Handle h = root;
    while (h.promise().child) h = h.promise().child;
    return h;
}

bool resumeRoutineChain(Routine::Handle root) {
    // Only called after a step of the leaf; finishes done children into their parents.
    for (;;) {
        Routine::Handle leaf = routineLeaf(root);
        if (!leaf.done()) return false;
        if (leaf == root) return true;
        // Promises link only downwards, so the leaf's parent is found by walking from the root.
        Routine::Handle parent = root;
        while (parent.promise().child != leaf) parent = parent.promise().child;
        // Unlinked before the leaf is destroyed, so that the next routineLeaf() cannot walk into a
        // freed frame. The resumed parent may finish or await another child, which is why the loop
        // looks at the chain afresh. A finished root is left for the caller to destroy.
        parent.promise().child = {};
        parent.promise().wait = Routine::Wait::None;
        leaf.destroy();
        parent.resume();
    }
}

void destroyRoutineChain(Routine::Handle root) {
    Routine::Handle h = root;
    while (h) {
        // The link is stored in the frame, so it is read before the frame goes.
        Routine::Handle next = h.promise().child;
        h.destroy();
        h = next;
    }
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
    auto& p = h.promise();
    p.wait = kind;
    p.predicate = std::move(predicate);
    const Time* t = Engine::currentTime();
    p.suspendFrame = t ? t->frameCount() : 0;
    // Stored as an absolute deadline: wait(0.2) at time 10.0 gives 10.2. Without a current Time,
    // the clock and the frame count are taken as 0.
    if (kind == Routine::Wait::Seconds) p.resumeAt = (t ? t->time() : 0.0) + seconds;
    if (kind == Routine::Wait::Realtime) p.resumeAt = (t ? t->unscaledTime() : 0.0) + seconds;
}

WaitAwaiter wait(double seconds) {
    return {Routine::Wait::Seconds, seconds, {}};
}
WaitAwaiter waitRealtime(double seconds) {
    return {Routine::Wait::Realtime, seconds, {}};
}
WaitAwaiter nextFrame() {
    return {Routine::Wait::Frame, 0.0, {}};
}
WaitAwaiter until(std::function<bool()> predicate) {
    return {Routine::Wait::Until, 0.0, std::move(predicate)};
}

}  // namespace engine
