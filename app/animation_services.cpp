// SPDX-License-Identifier: MIT
#include "app/animation_services.h"

#include "platform/animation/animator_system.h"
#include "platform/core/engine.h"
#include "platform/tween/tween_manager.h"

namespace app {

void addAnimationServices(engine::Engine& engine) {
    engine.addService<engine::TweenManager>();
    engine.addService<engine::AnimatorSystem>();
}

}  // namespace app
