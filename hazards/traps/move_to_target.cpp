// SPDX-License-Identifier: MIT
#include "hazards/traps/move_to_target.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/layers/layers.h"
#include "gameplay/level_flow/level_manager.h"
#include "hazards/traps/trap_models.h"

namespace hazards {

void MoveToTarget::onCreate() {
    const glm::vec2 size = mapSize({1.0f, 1.0f});
    const float d = std::min(size.x, size.y);
    object().setTag("Spike");
    object().setLayer(gameplay::Layers::Enemy);
    engine::RigidBody::Settings s;
    s.kinematic = true;
    s.useGravity = false;
    object().addComponent<engine::RigidBody>(s);
    object().addComponent<engine::CircleCollider>(d * 0.4f).setTrigger(true);
    buildModel("Thorns", TrapModels::chaser(d));
}

void MoveToTarget::onStart() {
    invoke(kWake, [this] { canMove = true; });
}

engine::Object* MoveToTarget::hero() {
    // Kept until it goes: a revive destroys the hero, and the next one is looked up then.
    if (hero_) return hero_.get();
    // With no hero in the scene (between lives, in a bare scene) look again only now and then.
    if (lookedFor_ < kLookAgain) return nullptr;
    lookedFor_ = 0.0f;
    if (gameplay::LevelManager* lm = gameplay::LevelManager::Live()) {
        hero_ = lm->player;
        centred_ = true;
        return hero_.get();
    }
    // Outside a level (the Sandbox) the hero is whoever carries the tag; his object is at his feet.
    for (const auto& o : object().scene().objects())
        if (!o->destroyed() && o->compareTag("Player") && o->activeInHierarchy()) {
            hero_ = o.get();
            centred_ = false;
            break;
        }
    return hero_.get();
}

void MoveToTarget::onUpdate(float dt) {
    pulse_ += dt;
    if (engine::Object* m = model())
        m->transform().setLocalScale(glm::vec3(1.0f + 0.06f * std::sin(pulse_ * 6.0f)));
    if (!canMove) return;
    lookedFor_ += dt;
    engine::Object* h = hero();
    if (!h) return;
    glm::vec3 goal = h->transform().position();
    if (!centred_) goal.y += 0.6f;
    const glm::vec3 d = goal - transform().position();
    const float dist = glm::length(d), step = speed * dt;
    transform().setPosition(dist <= step ? goal : transform().position() + d / dist * step);
}

}  // namespace hazards
