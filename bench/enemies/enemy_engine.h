// SPDX-License-Identifier: MIT
#pragma once

#include "engine/animation/animator_system.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/physics_world.h"
#include "engine/tween/tween_manager.h"
#include "gameplay/layers/layers.h"

namespace bench {

/// The systems enemies run on (physics with the game's layers, tweens, animators) and one empty
/// scene loaded, on deterministic time with the console quiet: what every enemy benchmark starts from.
inline void setUpEnemyEngine(engine::Engine& engine) {
    engine::Log::setConsole(false);
    engine.time().setDeterministic(true);
    engine.addSystem<engine::PhysicsWorld>(gameplay::Layers::matrix());
    engine.addSystem<engine::TweenManager>();
    engine.addSystem<engine::AnimatorSystem>();
    engine.scenes().setBuildList({{"Bench", nullptr}});
    engine.scenes().loadNow(0);
}

}  // namespace bench
