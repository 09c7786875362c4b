// SPDX-License-Identifier: MIT
#include "enemies/bosses/wind_column.h"

#include "engine/character/character_motor.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "gameplay/layers/layers.h"
#include "gameplay/level/map_shape.h"

namespace enemies {

// Makes a column of wind that carries the hero upward. onCreate() sizes a trigger box from the
// object's MapShape, or 2 by 6 without one, and adds drifting leaves to match; onTriggerStay()
// then keeps the hero's upward speed at `lift` or more while he is inside.
void WindColumn::onCreate() {
    glm::vec2 size{2.0f, 6.0f};
    if (auto* shape = object().getComponent<gameplay::MapShape>()) size = shape->size;
    object().setLayer(gameplay::Layers::IgnoreRaycast);
    object().addComponent<engine::BoxCollider>(glm::vec3(size, 1.0f)).setTrigger(true);
    engine::Object& leaves = object().scene().createObject("leaves", &object());
    // The leaves start at the column's foot, half its height under the centre. Their lifetimes
    // come from the height: at 6 tall, 7 units/s for 0.86 s or 5 units/s for 1.2 s both cover 6
    // units.
    leaves.transform().setLocalPosition({0, -size.y * 0.5f, 0});
    leaves.addComponent<engine::ParticleSystem>(engine::ParticleSettings{
        .maxParticles = 120,
        .rateOverTime = 40.0f,
        .startLifetime = {size.y / 7.0f, size.y / 5.0f},
        .startSpeed = {5.0f, 7.0f},
        .startSize = {0.08f, 0.2f},
        .startColor = {0.8f, 1.0f, 0.9f, 0.8f},
        .startColor2 = {0.5f, 0.9f, 0.5f, 0.8f},
        .shape = engine::ParticleSettings::Shape::Box,
        .boxSize = {size.x, 0.2f, 0.6f},
        .additive = true,
    });
}

void WindColumn::onTriggerStay(engine::Collider& other) {
    if (!other.object().compareTag("Player")) return;
    auto* motor = other.object().getComponentInParent<engine::CharacterMotor>();
    if (!motor) return;
    const glm::vec3 v = motor->velocity();
    // Only a slower rise is raised to `lift`, so a faster jump is not held back. Sideways speed is
    // kept.
    if (v.y < lift) motor->knock({v.x, lift, 0.0f});
}

}  // namespace enemies
