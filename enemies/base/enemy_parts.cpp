// SPDX-License-Identifier: MIT
#include "enemies/base/enemy_parts.h"

#include "enemies/base/dissolve_sphere.h"
#include "enemies/base/enemy_base.h"
#include "enemies/base/hit_flash.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/particle_system.h"
#include "gameplay/spirit/target_shoot.h"

namespace enemies {

// Creates child objects and components for an enemy and stores references to them in its fields,
// through which EnemyBase later drives them on a hit or at death. The enemy's object must exist
// beforehand, and `model` must already have its meshes when the flash is attached. Each call
// overwrites the reference it fills, so one call per enemy is enough.
engine::Object& EnemyParts::aimMarker(engine::Scene& scene, EnemyBase& enemy, const glm::vec3& at) {
    engine::Object& marker = scene.createObject("targetShoot", &enemy.object());
    marker.transform().setLocalPosition(at);
    enemy.targetShoot = &marker.addComponent<gameplay::TargetShoot>();
    return marker;
}

void EnemyParts::dissolve(engine::Scene& scene, EnemyBase& enemy, engine::Object& model,
                          const glm::vec3& at) {
    engine::Object& flakes = scene.createObject("flakes", &enemy.object());
    flakes.transform().setLocalPosition(at);
    flakes.addComponent<engine::ParticleSystem>(engine::ParticleSettings{
        .maxParticles = 64,
        .rateOverTime = 26.0f,
        .startLifetime = {0.6f, 1.1f},
        .startSpeed = {0.3f, 0.9f},
        .startSize = {0.05f, 0.11f},
        .startColor = {0.55f, 0.3f, 0.9f, 1.0f},
        .startColor2 = {1.0f, 0.6f, 0.95f, 1.0f},
        .gravity = {0.0f, 0.6f, 0.0f},
        .shape = engine::ParticleSettings::Shape::Sphere,
        .shapeRadius = 0.3f,
    });
    // Hidden until the dissolve runs, so a living enemy sheds nothing.
    flakes.setActive(false);
    auto& d = enemy.object().addComponent<DissolveSphere>();
    d.body = &model;
    d.flakes = &flakes;
    // EnemyBase::ShowEffectDeath enables it again; left enabled, the body would start dissolving
    // while alive.
    d.setEnabled(false);
    enemy.dissolveSphere = &d;
}

void EnemyParts::hitFlash(EnemyBase& enemy, engine::Object& model) {
    auto& flash = enemy.object().addComponent<HitFlash>();
    // Watch collects the mesh renderers once, so parts added to the model afterwards do not flash.
    flash.Watch(model);
    enemy.hitFlash = &flash;
}

}  // namespace enemies
