// SPDX-License-Identifier: MIT
#include "enemies/bosses/skill2_boss6.h"

#include <memory>

#include "enemies/projectiles/bullet_direction.h"
#include "enemies/projectiles/projectile_templates.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template_registry.h"
#include "engine/models/mesh_builder.h"
#include "engine/models/model_parts.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "gameplay/layers/layers.h"
#include "toolkit/content/content_mgr.h"

namespace enemies {

namespace {

// Builds and runs one spot of a crystal rain: a warning rune on the floor and a shard falling on
// it from above. The builders in the unnamed namespace make the spot, the shard and its burst, and
// RegisterTemplates() files them under the names the pool items go by. Each enabling starts
// Fall(), which takes a shard from the pool, sends it straight down and hands the spot back. The
// spot and the shard share only two numbers, kHeight and kShardSpeed, which must agree with
// kWarning.
constexpr float kRainShardRadius = 0.3f;

std::shared_ptr<engine::Mesh> rainRuneMesh() {
    engine::MeshBuilder b;
    b.outline(false);
    // A ring of six red ticks round a pale crystal rune: where a shard lands.
    for (int i = 0; i < 6; ++i)
        b.color({1.0f, 0.3f, 0.3f, 1.0f})
            .pushTRS({0, 0.03f, 0}, {0, i * 60.0f, 0})
            .box({0, 0, 0.45f}, {0.22f, 0.04f, 0.12f})
            .pop();
    b.color({1.0f, 0.55f, 0.75f, 1.0f}).cylinder({0, 0.02f, 0}, 0.22f, 0.03f, 6);
    return b.build();
}

// A thin shaft centred at y 2.5 and 5 long, so its foot stands on the floor; it marks the spot
// from afar.
std::shared_ptr<engine::Mesh> rainBeamMesh() {
    engine::MeshBuilder b;
    b.outline(false);
    b.color({1.0f, 0.45f, 0.6f, 1.0f}).cylinder({0, 2.5f, 0}, 0.04f, 5.0f, 6);
    return b.build();
}

std::shared_ptr<engine::Mesh> rainShardMesh() {
    engine::MeshBuilder b;
    // A long crystal pointing down, the way it falls, with two small shards at its shoulders.
    b.color({0.75f, 0.9f, 1.0f, 1.0f})
        .pushTRS({0, 0, 0}, {180, 0, 0})
        .cone({0, -0.15f, 0}, 0.22f, 0.75f, 5)
        .pop();
    // A shorter cone left pointing up, which closes the blunt end of the flipped one above.
    b.color({0.45f, 0.55f, 1.0f, 1.0f}).cone({0, -0.15f, 0}, 0.22f, 0.35f, 5);
    b.color({0.8f, 0.5f, 1.0f, 1.0f})
        .pushTRS({0.18f, 0.05f, 0}, {0, 0, -25})
        .cone({0, 0, 0}, 0.07f, 0.3f, 4)
        .pop()
        .pushTRS({-0.18f, 0.05f, 0}, {0, 0, 25})
        .cone({0, 0, 0}, 0.07f, 0.3f, 4)
        .pop();
    return b.build();
}

engine::Object& buildRainSpot(engine::Scene& s, engine::Object* parent) {
    // Built on the first call and shared by every later spot, so a new spot costs objects but no
    // new geometry.
    static const std::shared_ptr<engine::Mesh> rune = rainRuneMesh();
    static const std::shared_ptr<engine::Mesh> beam = rainBeamMesh();
    engine::Object& spot = s.createObject("skill2Boss6", parent);
    auto& c = spot.addComponent<Skill2Boss6>();
    engine::Object& from = s.createObject("target", &spot);
    // The start point is a child of the spot, so it follows wherever the spot is placed on the
    // floor.
    from.transform().setLocalPosition({0, Skill2Boss6::kHeight, 0});
    c.target = &from;
    engine::Object& warn = s.createObject("waring", &spot);
    for (auto* part : {&engine::ModelParts::part(s, warn, "Rune", {0, 0, 0}, rune,
                                                 engine::ModelParts::glowing({2.6f, 0.7f, 1.0f})),
                       &engine::ModelParts::part(s, warn, "Beam", {0, 0, 0}, beam,
                                                 engine::ModelParts::glowing({1.2f, 0.3f, 0.5f}))})
        part->getComponent<engine::MeshRenderer>()->castShadows = false;
    // The rune starts dark; Fall() lights it after its first wait.
    warn.setActive(false);
    c.waring = &warn;
    return spot;
}

engine::Object& buildRainShard(engine::Scene& s, engine::Object* parent) {
    static const std::shared_ptr<engine::Mesh> shard = rainShardMesh();
    engine::Object& o = s.createObject("bulletBoss6", parent);
    o.setTag("Spike");
    o.setLayer(gameplay::Layers::EnemyBullet);
    engine::RigidBody::Settings body;
    // Without gravity the shard keeps its set speed, which the landing time is reckoned from.
    body.useGravity = false;
    body.continuous = true;
    body.mass = 0.1f;
    // Keeps the crystal's point downward whatever it touches.
    body.constraints = engine::FreezeRotation;
    o.addComponent<engine::RigidBody>(body);
    o.addComponent<engine::CircleCollider>(kRainShardRadius).setTrigger(true);
    engine::Object& look = engine::ModelParts::part(s, o, "Body", {0, 0, 0}, shard,
                                                    engine::ModelParts::glowing({1.0f, 1.6f, 2.8f}));
    look.getComponent<engine::MeshRenderer>()->castShadows = false;
    engine::Object& trail = s.createObject("Trail", &o);
    // At 40 sparks a second living 0.3 s at most, about 12 are alive at once, well under the cap
    // of 30.
    trail.addComponent<engine::ParticleSystem>(engine::ParticleSettings{
        .maxParticles = 30,
        .rateOverTime = 40.0f,
        .startLifetime = {0.15f, 0.3f},
        .startSpeed = {0.0f, 0.3f},
        .startSize = {0.1f, 0.25f},
        .startColor = {0.6f, 0.8f, 1.0f, 0.8f},
        .startColor2 = {1.0f, 0.6f, 1.0f, 0.6f},
        .endSize = 0.2f,
        .shape = engine::ParticleSettings::Shape::Sphere,
        .shapeRadius = 0.15f,
    });
    auto& b = o.addComponent<BulletDirection>();
    b.look = look.getComponent<engine::MeshRenderer>();
    // The same name as the burst's template below without its "Content/" prefix; rename the two
    // together.
    b.effectHit = "hitBulletBoss6";
    b.speed = Skill2Boss6::kShardSpeed;
    return o;
}

engine::Object& buildRainShardHit(engine::Scene& s, engine::Object* parent) {
    return ProjectileTemplates::ImpactBurst(s, parent, "hitBulletBoss6", {1.2f, 1.8f, 2.6f, 1},
                                            {2.0f, 0.9f, 2.4f, 1}, 0.25f, 4.0f);
}

}  // namespace

void Skill2Boss6::RegisterTemplates() {
    auto& reg = engine::TemplateRegistry::instance();
    // The three templates are added together, so finding the first one is enough to skip them all
    // on a repeated call.
    if (reg.has("Content/skill2Boss6")) return;
    reg.add("Content/skill2Boss6", buildRainSpot);
    reg.add("Content/bulletBoss6", buildRainShard);
    reg.add("Content/hitBulletBoss6", buildRainShardHit);
}

// Runs at each handout. The rune is put out first, so a reused spot starts dark whatever state its
// last run left it in.
void Skill2Boss6::onEnable() {
    if (engine::Object* w = waring.get()) w->setActive(false);
    startRoutine(Fall());
}

engine::Routine Skill2Boss6::Fall() {
    // The start position is read only after this short wait, so a spot that is moved just after
    // being enabled still drops its shard from the right place.
    co_await engine::wait(kDelay);
    if (engine::Object* w = waring.get()) w->setActive(true);
    // If the pool, the start point, the shard or its BulletDirection is missing, no shot is aimed,
    // but the waits below still run and the spot still ends.
    if (auto* content = toolkit::ContentMgr::Instance())
        if (engine::Object* from = target.get())
            if (engine::Object* shard = content->GetItem(nameBullet, from->transform().position()))
                if (auto* bullet = shard->getComponent<BulletDirection>()) bullet->AddDirection({0, -1, 0});
    // The shard has 9 units to fall at 9 units/s, so it needs 1 s, the same as this wait. Change
    // kHeight, kShardSpeed or kWarning only together.
    co_await engine::wait(kWarning);
    if (engine::Object* w = waring.get()) w->setActive(false);
    co_await engine::wait(kAfter);
    // Ends the run about 1.16 s after enabling (0.01 + 1 + 0.15). Without a content manager there
    // is no pool to return to, so the spot just switches off.
    if (auto* content = toolkit::ContentMgr::Instance())
        content->Despaw(&object());
    else
        object().setActive(false);
}

}  // namespace enemies
