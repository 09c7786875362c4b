// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/delayed_calls.h"
#include "engine/core/engine_system.h"
#include "engine/core/random.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"

namespace engine {

/// One running game: time, scenes, routines, delayed calls and the systems (physics, tweens,
/// rendering …). One engine exists at a time; Engine::current() reaches it from code that has no
/// component at hand.
///
/// frame() runs one frame in this order, and nothing else changes it (this is the one place the
/// order is written down; the hooks on Component and the docs point here):
///  1. Time advances (scaled and unscaled).             5. onUpdate of every live component.
///  2. Input systems.                                   6. Routines, then delayed calls.
///  3. onStart of components that became live.         7. Animate systems (tweens, animators).
///  4. Physics steps of 0.02 s while owed: onFixedUpdate of every live component, then the
///     FixedStep systems (the world step and its contact hooks); then onStart again for
///     components made during the steps.
///  8. onLateUpdate.  9. Visibility systems.  10. Render systems.
/// 11. End of frame: onDestroy of destroyed components and freeing of destroyed objects, then a
///     pending scene load, then EndFrame systems.
/// Components of the persistent scene run before those of the active scene; within a scene in
/// creation order.
class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* current() { return current_; }
    static const Time* currentTime() { return current_ ? &current_->time_ : nullptr; }

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    SceneManager& scenes() { return *scenes_; }
    const SceneManager& scenes() const { return *scenes_; }
    RoutineScheduler& routines() { return routines_; }
    DelayedCalls& delayedCalls() { return delayed_; }
    Random& random() { return random_; }

    /// Runs one frame that took `realSeconds` (ignored in deterministic mode).
    void frame(double realSeconds = Time::kDeterministicFrame);
    /// Runs frames of 1/60 s covering `seconds`.
    void run(double seconds);

    template <class T, class... Args>
    T& addSystem(Args&&... args) {
        auto s = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *s;
        systems_.push_back(std::move(s));
        systemPtrs_.push_back(&ref);
        return ref;
    }
    template <class T>
    T* system() const {
        for (auto* s : systemPtrs_)
            if (auto* t = dynamic_cast<T*>(s)) return t;
        return nullptr;
    }
    const std::vector<EngineSystem*>& systems() const { return systemPtrs_; }

    /// The first active object named `nameOrPath` (a name, or a "/" path suffix such as
    /// "HomePanel/playButton"), persistent scene first.
    Object* find(std::string_view nameOrPath) const;
    /// The first component of type T on an active object, persistent scene first.
    template <class T>
    T* findFirst() const;

    bool building() const { return buildDepth_ > 0; }

  private:
    friend class BuildScope;
    friend class Component;
    void endBuild();
    void queueCreate(Component& c) { pendingCreate_.push_back(WeakRef<Component>(c)); }
    void queueStart(Component& c) { pendingStart_.push_back(WeakRef<Component>(c)); }
    void startPass();
    template <class F>
    void forEachLive(F&& f);
    void runSystems(EngineSystem::Phase phase);

    static Engine* current_;
    Time time_;
    Random random_;
    RoutineScheduler routines_;
    DelayedCalls delayed_;
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::vector<EngineSystem*> systemPtrs_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<WeakRef<Component>> pendingCreate_;
    std::vector<WeakRef<Component>> pendingStart_, startScratch_;
    int buildDepth_ = 0;
};

template <class T>
T* Engine::findFirst() const {
    for (const Scene* s : {&scenes_->persistent(), &scenes_->active()})
        for (const auto& o : s->objects())
            if (o->activeInHierarchy())
                if (T* t = o->getComponent<T>()) return t;
    return nullptr;
}

}  // namespace engine
