// SPDX-License-Identifier: MIT
#include "gameplay/collectibles/coin_effect.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template_registry.h"
#include "engine/render/particle_system.h"
#include "hazards/despawn/despaw_game_obj.h"

namespace gameplay {

// Builds a pickup sparkle and fires one burst each time the object is enabled, so a pooled object
// can be used again and again. Build assembles the particle system, this component and a timed
// despawn; RegisterTemplate makes it available by name to the pool. Stars left from the last use
// are cleared before the new burst.
void CoinEffect::onEnable() {
    if (auto* p = object().getComponent<engine::ParticleSystem>()) {
        p->clear();
        p->emit(kBurst);
    }
}

engine::Object& CoinEffect::Build(engine::Scene& scene, engine::Object* parent) {
    engine::Object& root = scene.createObject("coinEffect", parent);
    root.addComponent<engine::ParticleSystem>(engine::ParticleSettings{
        .maxParticles = 32,
        .playOnAwake = false,
        .looping = false,
        .startLifetime = {0.35f, 0.7f},
        .startSpeed = {1.2f, 2.6f},
        .startSize = {0.08f, 0.16f},
        .startColor = {1.0f, 0.85f, 0.3f, 1.0f},
        .startColor2 = {1.0f, 1.0f, 0.75f, 1.0f},
        .endSize = 0.2f,
        .gravity = {0.0f, -2.0f, 0.0f},
        .drag = 2.5f,
        .shape = engine::ParticleSettings::Shape::Sphere,
        .shapeRadius = 0.15f,
    });
    // Added after the particle system, which onEnable looks up on the same object.
    root.addComponent<CoinEffect>();
    // The longest star lives 0.7 s and kLifetime is 0.8 s, so the burst has faded before the
    // object goes.
    root.addComponent<hazards::DespawGameObj>().time = kLifetime;
    return root;
}

void CoinEffect::RegisterTemplate() {
    engine::TemplateRegistry::instance().add(kTemplate, Build);
}

}  // namespace gameplay
