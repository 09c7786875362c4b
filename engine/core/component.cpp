// SPDX-License-Identifier: MIT
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace engine {

// Keeps a component's lifecycle flags in step with its object and hands its routines and delayed
// calls to the engine. Enabling and destroying both change a flag and then go through refreshLive,
// which compares the wanted state with live_ and calls onEnable or onDisable only on a difference.
// Destruction ends by queuing the component on its scene.
Component::~Component() = default;

Transform& Component::transform() const {
    return object_->transform();
}
Engine& Component::engine() const {
    return object_->scene().engine();
}

void Component::setEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    refreshLive();
}

void Component::refreshLive() {
    bool objectActive = object_->activeInHierarchy();
    if (!created_ && !destroyed_) {
        if (!objectActive) return;
        if (engine().building()) {
            engine().queueCreate(*this);
            return;
        }
        created_ = true;
        onCreate();
        // onCreate can deactivate the object, so the value read before it may be stale.
        objectActive = object_->activeInHierarchy();
    }
    if (!created_) return;
    bool shouldLive = objectActive && enabled_ && !destroyed_;
    if (shouldLive == live_) return;
    // Set before the hooks, so a setEnabled call made inside one is compared with the new state.
    live_ = shouldLive;
    if (live_) {
        if (!started_) engine().queueStart(*this);
        onEnable();
    } else {
        // Turning off only enabled_ leaves the routines in place.
        if (!objectActive || destroyed_) engine().routines().stopAll(*this);
        onDisable();
    }
}

void Component::destroy() {
    if (destroyed_) return;
    markDestroyed();
}

void Component::markDestroyed() {
    destroyed_ = true;
    refreshLive();  // onDisable while the component still reads as itself
    // refreshLive returns early for a component that was already off, so routines left from a
    // plain disable are stopped here.
    engine().routines().stopAll(*this);
    engine().delayedCalls().cancelAll(*this);
    life_.kill();
    object_->scene().queueDestroyed(*this);
}

RoutineId Component::startRoutine(Routine routine) {
    if (!live_) {
        Log::warning("routine not started: \"" + object_->name() + "\" is not active and enabled");
        return 0;
    }
    return engine().routines().start(*this, std::move(routine));
}

void Component::stopRoutine(RoutineId id) {
    engine().routines().stop(id);
}
void Component::stopAllRoutines() {
    engine().routines().stopAll(*this);
}

CallId Component::invoke(double seconds, std::function<void()> fn, bool realtime) {
    if (destroyed_) return 0;
    return engine().delayedCalls().add(*this, seconds, -1.0, realtime, std::move(fn));
}

CallId Component::invokeRepeating(double delay, double interval, std::function<void()> fn) {
    if (destroyed_) return 0;
    return engine().delayedCalls().add(*this, delay, interval, false, std::move(fn));
}

void Component::cancelInvoke(CallId id) {
    engine().delayedCalls().cancel(id);
}
void Component::cancelAllInvokes() {
    engine().delayedCalls().cancelAll(*this);
}
bool Component::isInvoking() const {
    return engine().delayedCalls().has(*this);
}

}  // namespace engine
