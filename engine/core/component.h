// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/contact.h"
#include "engine/core/life_token.h"
#include "engine/core/routine.h"

namespace engine {

class Object;
class Transform;
class Engine;

using RoutineId = std::uint32_t;
using CallId = std::uint32_t;

/// Behaviour attached to an Object. The engine calls the hooks below at fixed moments of each
/// frame, in the order written down once on Engine (engine.h).
///
/// Lifetime: onCreate runs once, the first time the object is active in the scene with this
/// component on it (in a build scope: when the scope closes, after every field is set). Then
/// onEnable/onDisable pair up each time the component becomes active-and-enabled or stops being
/// so. Destroying disables at once, stops the component's routines and delayed calls, and calls
/// onDestroy at the end of the frame (only if onCreate ran). A deactivated object's routines are
/// stopped; its delayed calls keep running.
class Component {
  public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& object() const { return *object_; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    /// The object is active in the scene, this component is enabled and not destroyed.
    bool isActiveAndEnabled() const { return live_; }
    bool destroyed() const { return destroyed_; }
    /// Destroys this component only (not its object).
    void destroy();

    /// Starts a routine: it runs at once up to its first wait, then one step per frame.
    /// Routines of a component that is not active and enabled are not started.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    /// Calls fn after `seconds` of game time (or real time), unless cancelled or the component
    /// is destroyed first. Delayed calls are not stopped by deactivation.
    CallId invoke(double seconds, std::function<void()> fn, bool realtime = false);
    /// Calls fn after `delay`, then every `interval` seconds.
    CallId invokeRepeating(double delay, double interval, std::function<void()> fn);
    void cancelInvoke(CallId id);
    void cancelAllInvokes();
    bool isInvoking() const;

    const LifeToken& lifeToken() const { return life_; }

    // ---- hooks (overridden by behaviours; never called by them) ----
    /// Once, before anything else; fields are set. Find other objects here, not in the constructor.
    virtual void onCreate() {}
    /// Each time the component becomes active and enabled. Register event listeners here.
    virtual void onEnable() {}
    /// Before the first onUpdate (and before the first onFixedUpdate) of an active, enabled component.
    virtual void onStart() {}
    /// Once per frame. `dt` is the scaled frame time in seconds (0 while the game is paused).
    virtual void onUpdate(float dt) { (void)dt; }
    /// Once per frame after every onUpdate, routine and tween of the frame (cameras follow here).
    virtual void onLateUpdate(float dt) { (void)dt; }
    /// Once per physics step, before the world step; `dt` is the fixed step (0.02 s).
    virtual void onFixedUpdate(float dt) { (void)dt; }
    /// Contacts of this object's trigger colliders (or of other triggers touching its colliders).
    /// Stay is called every physics step while the touch lasts. Exit also follows when either
    /// side is disabled, deactivated or destroyed.
    virtual void onTriggerEnter(Collider& other) { (void)other; }
    virtual void onTriggerStay(Collider& other) { (void)other; }
    virtual void onTriggerExit(Collider& other) { (void)other; }
    /// Contacts between solid colliders.
    virtual void onCollisionEnter(const Collision& c) { (void)c; }
    virtual void onCollisionExit(const Collision& c) { (void)c; }
    /// A renderer of this object came into / left every camera's view.
    virtual void onBecameVisible() {}
    virtual void onBecameInvisible() {}
    /// Each time the component stops being active and enabled (also before destruction).
    virtual void onDisable() {}
    /// Once, at the end of the frame in which the component or its object was destroyed.
    virtual void onDestroy() {}

  private:
    friend class Object;
    friend class Scene;
    friend class Engine;
    void refreshLive();
    void markDestroyed();

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;
    bool destroyed_ = false;
    LifeToken life_;
};

}  // namespace engine
