// SPDX-License-Identifier: MIT
#include "engine/tween/tween_handle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/tween/tween_manager.h"

namespace engine {

TweenHandle::TweenHandle(TweenManager& manager, std::uint32_t index, std::uint32_t generation)
    : manager_(&manager), index_(index), generation_(generation) {}

// Looks the tween up afresh on each call. A slot is reused by later tweens, so the index alone is
// not enough: the generation must match too. Do not keep the pointer beyond the call that asked
// for it.
TweenState* TweenHandle::state() const {
    TweenManager* m = manager_.get();
    return m ? m->resolve(index_, generation_) : nullptr;
}

bool TweenHandle::isPlaying() const {
    const TweenState* s = state();
    // A tween still waiting out its delay counts as playing.
    return s && !s->paused && !s->complete;
}

bool TweenHandle::isComplete() const {
    const TweenState* s = state();
    return s && s->complete;
}

float TweenHandle::elapsed() const {
    const TweenState* s = state();
    return s ? s->elapsed : 0.0f;
}

int TweenHandle::completedLoops() const {
    const TweenState* s = state();
    return s ? s->loopsDone : 0;
}

TweenHandle& TweenHandle::ease(Ease e) {
    if (TweenState* s = state()) s->ease = e;
    return *this;
}

TweenHandle& TweenHandle::delay(float seconds) {
    // Once started the wait is over, so a later call changes nothing.
    if (TweenState* s = state(); s && !s->started) {
        // The full delay is stored apart from the countdown because restart() and rewind() need it
        // again. NaN and infinity become 0.
        s->delay = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
        s->delayLeft = s->delay;
    }
    return *this;
}

TweenHandle& TweenHandle::loops(int count, LoopType type) {
    if (TweenState* s = state()) {
        // 0 and -3 both become 1 with a warning; -1 passes as endless.
        if (count == 0 || count < -1) {
            Log::warning("tween loops must be -1 (endless) or at least 1; got " + std::to_string(count) +
                         ", using 1");
            count = 1;
        }
        s->loops = count;
        s->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::onComplete(std::function<void()> fn) {
    // Replaces an earlier callback; there is one per tween.
    if (TweenState* s = state()) s->onComplete = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::onLoop(std::function<void()> fn) {
    if (TweenState* s = state()) s->onLoop = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::unscaled(bool on) {
    if (TweenState* s = state()) s->unscaled = on;
    return *this;
}

TweenHandle& TweenHandle::relative(bool on) {
    if (TweenState* s = state(); s && !s->started) s->relative = on;
    return *this;
}

TweenHandle& TweenHandle::from(const glm::vec4& v) {
    if (TweenState* s = state(); s && !s->started) {
        // Stored whole; begin() later picks out the tween's own channels.
        s->from = v;
        s->hasFrom = true;
    }
    return *this;
}

TweenHandle& TweenHandle::id(int groupId) {
    // 0 means no group, since the bulk calls by id ignore it.
    if (TweenState* s = state()) s->id = groupId;
    return *this;
}

TweenHandle& TweenHandle::keepAlive(bool on) {
    if (TweenState* s = state()) s->keepAlive = on;
    return *this;
}

TweenHandle& TweenHandle::linkTo(Object& object) {
    if (TweenState* s = state()) {
        s->target = WeakRef<Object>(object);
        // The flag tells a target that has gone from one that was never set.
        s->hasTarget = true;
    }
    return *this;
}

TweenHandle& TweenHandle::linkTo(Component& component) {
    if (TweenState* s = state()) {
        s->owner = WeakRef<Component>(component);
        s->hasOwner = true;
        // Linking the object as well lets the bulk calls for that object find this tween.
        s->target = WeakRef<Object>(component.object());
        s->hasTarget = true;
    }
    return *this;
}

void TweenHandle::pause() {
    // A non-null state() implies a live manager, so manager_ needs no check of its own.
    if (state()) manager_->opPause(index_);
}

void TweenHandle::play() {
    if (state()) manager_->opPlay(index_);
}

void TweenHandle::restart(bool withDelay) {
    if (state()) manager_->restart(index_, withDelay, false);
}

void TweenHandle::rewind() {
    // The delay is restored too, so a later play() waits it out again.
    if (state()) manager_->restart(index_, true, true);
}

void TweenHandle::kill(bool complete) {
    if (state()) manager_->end(index_, complete);
}

}  // namespace engine
