// SPDX-License-Identifier: MIT
#include "app/animation_services.h"

#include "engine/animation/animator_system.h"
#include "engine/core/engine.h"
#include "engine/tween/tween_manager.h"

namespace app {

// Registers the tween manager and then the animator system with the engine as services, in that
// order.
void addAnimationServices(engine::Engine& engine) {
    engine.addService<engine::TweenManager>();
    engine.addService<engine::AnimatorSystem>();
}

}  // namespace app
