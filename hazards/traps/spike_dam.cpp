// SPDX-License-Identifier: MIT
#include "hazards/traps/spike_dam.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween_manager.h"
#include "gameplay/layers/layers.h"
#include "gameplay/player/player.h"
#include "hazards/traps/trap_models.h"

namespace hazards {

// Moves a kinematic block up and down with tweens timed by one coroutine. onCreate gives it a
// body, a solid collider and a dust emitter along its bottom edge; onStart launches cycle, which
// starts each tween and then waits out its duration. When the fall completes, landed clears
// isMoveDown, the flag onCollisionEnter reads to decide whether a touch hurts.
void SpikeDam::onCreate() {
    const glm::vec2 size = mapSize({2.0f, 2.0f});
    object().setLayer(gameplay::Layers::Ground);
    engine::RigidBody::Settings s;
    s.kinematic = true;
    s.useGravity = false;
    object().addComponent<engine::RigidBody>(s);
    object().addComponent<engine::BoxCollider>(glm::vec3(size, 1.0f));
    buildModel("Crusher", TrapModels::stamper(size));
    effect = &addDust({0.0f, -size.y * 0.5f, 0.0f}, size.x, {0.75f, 0.66f, 0.55f, 1.0f});
}

void SpikeDam::onStart() {
    startRoutine(cycle());
}

engine::Routine SpikeDam::cycle() {
    co_await engine::wait(timeDelayStart);
    for (;;) {
        auto* tweens = engine::TweenManager::current();
        engine::Object* end = pointEnd.get();
        engine::Object* start = pointStart.get();
        if (!tweens || !end || !start) co_return;
        isMoveDown = true;
        tweens->moveAxis(object(), engine::AxisY, end->transform().position().y, timeMoveDown)
            .ease(engine::Ease::InSine)
            .onComplete([this] { landed(); });
        co_await engine::wait(timeMoveDown + timeDelayDown);
        // The mark is looked up again because it may have gone during the wait; without it the
        // cycle ends for good.
        if (!(start = pointStart.get())) co_return;
        tweens->moveAxis(object(), engine::AxisY, start->transform().position().y, timeMoveUp)
            .ease(engine::Ease::InOutSine);
        const float rest = timeMoveUp + timeDelayUp;
        // The warning is cut from the end of the top rest, so the lap gets no longer. With the
        // defaults rest is 1.2 + 1.0 = 2.2 s and warn 0.45 s, so the shake starts 1.75 s after the
        // rise begins.
        const float warn = std::min(kWindUp, timeDelayUp);
        co_await engine::wait(rest - warn);
        windUp(warn, 0.14f);
        co_await engine::wait(warn);
    }
}

void SpikeDam::landed() {
    if (isDame) {
        playSound("boss1Wall");
        if (isSeen()) shakeCamera(0.1f, 0.1f);
    }
    // Dust rises even with isDame off, unlike the thump.
    if (engine::ParticleSystem* p = effect.get()) p->emit(30);
    isMoveDown = false;
}

void SpikeDam::onCollisionEnter(const engine::Collision& c) {
    if (!isMoveDown || !isDame || !c.object || !c.object->compareTag("Player")) return;
    if (auto* hero = c.object->getComponentInParent<gameplay::Player>()) hero->Death(3);
}

}  // namespace hazards
