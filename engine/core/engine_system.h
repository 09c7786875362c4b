// SPDX-License-Identifier: MIT
#pragma once

namespace engine {

class Engine;
class Scene;

/// A part of the engine that runs at fixed points of every frame: input, physics, tweens,
/// animation, visibility, rendering, audio … Systems are owned by the Engine, created with
/// Engine::addSystem and found with Engine::system<T>().
class EngineSystem {
  public:
    enum class Phase {
        Input,       ///< before anything else: poll devices, drain queues from other threads
        FixedStep,   ///< once per physics step, after every onFixedUpdate of that step
        Animate,     ///< after onUpdate, routines and delayed calls: tweens, animators
        Visibility,  ///< after onLateUpdate: compute visibility, raise its hooks
        Render,      ///< draw the frame
        EndFrame,    ///< after destroyed objects are freed and a pending scene load ran
    };

    virtual ~EngineSystem() = default;
    /// Runs the system's work for `phase`. Systems run in the order they were added. The
    /// frame's times are on engine.time(); a FixedStep call covers exactly Time::kFixedStep.
    virtual void step(Phase phase, Engine& engine) = 0;
    /// The active scene is about to be destroyed for a scene load; its objects still exist.
    virtual void onSceneUnloading(Scene& scene) { (void)scene; }
};

}  // namespace engine
