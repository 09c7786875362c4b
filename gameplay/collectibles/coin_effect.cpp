// SPDX-License-Identifier: MIT
#include "gameplay/collectibles/coin_effect.h"

#include "hazards/despawn/despaw_game_obj.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template_registry.h"
#include "engine/render/particle_system.h"

namespace gameplay {

void CoinEffect::onEnable() {
    if (auto* p = object().getComponent<engine::ParticleSystem>()) {
        p->clear();
        p->emit(kBurst);
    }
}

engine::Object& CoinEffect::Build(engine::Scene& scene, engine::Object* parent) {
    engine::Object& root = scene.createObject("coinEffect", parent);
    auto& p = root.addComponent<engine::ParticleSystem>();
    p.playOnAwake = false;
    p.looping = false;
    p.maxParticles = 32;
    p.startLifetime = {0.35f, 0.7f};
    p.startSpeed = {1.2f, 2.6f};
    p.startSize = {0.08f, 0.16f};
    p.startColor = {1.0f, 0.85f, 0.3f, 1.0f};
    p.startColor2 = {1.0f, 1.0f, 0.75f, 1.0f};
    p.endSize = 0.2f;
    p.drag = 2.5f;
    p.gravity = {0.0f, -2.0f, 0.0f};
    p.shape = engine::ParticleSystem::Shape::Sphere;
    p.shapeRadius = 0.15f;
    root.addComponent<CoinEffect>();
    root.addComponent<hazards::DespawGameObj>().time = kLifetime;
    return root;
}

void CoinEffect::RegisterTemplate() { engine::TemplateRegistry::instance().add(kTemplate, Build); }

}  // namespace gameplay
