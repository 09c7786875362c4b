// SPDX-License-Identifier: MIT
#include "app/animation_systems.h"

#include "engine/animation/animator_system.h"
#include "engine/core/engine.h"
#include "engine/tween/tween_manager.h"

namespace app {

// Adds the tween manager and then the animator system to the engine; GameApp does this before
// adding physics.
void addAnimationSystems(engine::Engine& engine) {
    engine.addSystem<engine::TweenManager>();
    engine.addSystem<engine::AnimatorSystem>();
}

}  // namespace app
