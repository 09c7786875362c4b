// SPDX-License-Identifier: MIT
#include "hazards/traps/trigger_pike_move.h"

#include "engine/core/object.h"
#include "engine/physics/box_collider.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween_manager.h"
#include "hazards/traps/trap_models.h"

namespace hazards {

void TriggerPikeMove::onCreate() {
    const glm::vec2 size = mapSize({2.0f, 2.0f});
    object().addComponent<engine::BoxCollider>(glm::vec3(size, 1.0f)).setTrigger(true);
    // A small warning sign on the zone's floor: the visibility of the sound follows it.
    buildModel("Sign", TrapModels::warningMarks(size.x)).transform().setLocalPosition({0, -size.y * 0.5f, 0});
    particle = &addDust({0, -size.y * 0.5f, 0}, size.x, {0.8f, 0.7f, 0.55f, 1.0f});
}

void TriggerPikeMove::onTriggerEnter(engine::Collider& other) {
    if (isMove || !other.object().compareTag("Player")) return;
    Move();
    invoke(timeEffect, [this] { PlayEffect(); });
}

void TriggerPikeMove::Move() {
    isMove = true;
    engine::Object* spikes = target.get();
    engine::Object* to = point.get();
    auto* tweens = engine::TweenManager::current();
    if (!spikes || !to || !tweens) return;
    // The marks and the spikes lie in one space: the map's (world) unless both share a parent.
    const glm::vec3 goal = spikes->transform().parent() == to->transform().parent()
                               ? to->transform().localPosition()
                               : to->transform().position();
    const engine::Space space = spikes->transform().parent() == to->transform().parent()
                                    ? engine::Space::Local
                                    : engine::Space::World;
    tweens->move(*spikes, goal, timeMove, space).ease(engine::Ease::Linear);
}

void TriggerPikeMove::PlayEffect() {
    playSound("spikeUp");
    if (engine::ParticleSystem* p = particle.get()) p->emit(24);
}

}  // namespace hazards
