// SPDX-License-Identifier: MIT
#include "enemies/projectiles/projectile_templates.h"

#include <memory>

#include "enemies/projectiles/bullet_direction.h"
#include "enemies/projectiles/bullet_flower.h"
#include "enemies/projectiles/bullet_spook.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template_registry.h"
#include "engine/models/mesh_builder.h"
#include "engine/models/model_parts.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/color.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "gameplay/layers/layers.h"
#include "gameplay/spirit/hit_burst.h"
#include "toolkit/content/content_mgr.h"

namespace enemies {

using engine::rgb;

namespace {

// Builds the enemy shots and their impact bursts in code and files a builder for each under a
// "Content/" key. A Look holds one shot's colours and sizes; shotMesh turns it into geometry,
// shotBody into an object with physics, glow and trail, and lobbed, straight or dropped adds the
// component that flies it. Meshes are built once and shared between copies, while objects and
// components belong to a single copy. Prewarm asks the pool for keys that Register adds, so
// registering comes first.
struct Look {
    const char* name;
    float radius;
    glm::vec4 core, shell;
    glm::vec3 glow;
    glm::vec4 trail;
    int rays = 0;  ///< thin sparks round it, in the plane the camera sees
};

// A magenta seed in green husks, deep enough not to fade to pastel against haze and leaves.
constexpr Look kSeed{"bulletFlower",         0.2f,
                     {0.95f, 0.2f, 0.6f, 1}, {0.35f, 0.8f, 0.2f, 1},
                     {1.5f, 0.7f, 1.2f},     {1.0f, 0.3f, 0.7f, 0.9f}};
constexpr Look kSpore{"bulletMushroom",       0.17f,
                      {1.0f, 0.75f, 0.3f, 1}, {0.95f, 0.35f, 0.15f, 1},
                      {2.4f, 1.1f, 0.3f},     {1.0f, 0.7f, 0.3f, 0.8f}};
constexpr Look kWisp{"bulletSpook",         0.16f,
                     {0.8f, 0.6f, 1.0f, 1}, {0.45f, 0.25f, 0.85f, 1},
                     {1.4f, 0.6f, 2.6f},    {0.7f, 0.5f, 1.0f, 0.7f}};
constexpr Look kRock{"bulletBoss1",          0.42f,
                     {1.0f, 0.5f, 0.15f, 1}, {0.5f, 0.32f, 0.22f, 1},
                     {2.6f, 0.9f, 0.2f},     {1.0f, 0.55f, 0.2f, 0.8f}};
// The storm orb: an electric-blue heart with yellow sparks round it, saturated rather than white
// hot, so that it stands out against a pale sky, green hills and the haze.
constexpr Look kSpark{"bulletBoss2",
                      0.3f,
                      {0.2f, 0.42f, 1.0f, 1},
                      {1.0f, 0.85f, 0.2f, 1},
                      {1.3f, 1.3f, 1.7f},
                      {0.35f, 0.6f, 1.0f, 0.95f},
                      6};
constexpr Look kShard{"bulletSkill2Boss5",     0.34f,
                      {0.75f, 0.95f, 1.0f, 1}, {0.6f, 0.45f, 1.0f, 1},
                      {1.2f, 2.4f, 3.0f},      {0.6f, 0.8f, 1.0f, 0.8f}};

// Builds in the plane the camera sees, centred on the origin, with sizes as fractions of the
// radius, so a change of radius scales the mesh and the collider together.
std::shared_ptr<engine::Mesh> shotMesh(const Look& l) {
    engine::MeshBuilder b;
    b.color(l.core).sphere({0, 0, 0}, l.radius * 0.7f, 8, 12);
    // This colour holds for the petals and the rays too, as nothing sets another. With radius 0.2
    // a petal is centred 0.11 out and reaches 0.21, just past the collider's edge.
    b.color(l.shell);
    // Four petals (or spikes) round the core: the shot reads as a thing, not a dot.
    for (int i = 0; i < 4; ++i)
        b.pushTRS({0, 0, 0}, {0, 0, 45.0f + 90.0f * i}, {0.55f, 1.0f, 0.55f})
            .sphere({0, l.radius * 0.55f, 0}, l.radius * 0.5f, 6, 8)
            .pop();
    // Comes after the core and petals so that it applies to the rays alone.
    b.outline(false);
    // Six rays stand at 30, 90, 150, 210, 270 and 330 degrees; with rays at 0 the loop adds
    // nothing.
    for (int i = 0; i < l.rays; ++i)
        b.pushTRS({0, 0, 0}, {0, 0, 30.0f + 360.0f * static_cast<float>(i) / static_cast<float>(l.rays)})
            .box({0, l.radius * 1.05f, 0}, {l.radius * 0.2f, l.radius * 0.9f, l.radius * 0.2f})
            .pop();
    return b.build();
}

// Assembles what the shots here have in common and leaves the flying component to the caller. The
// renderer comes back through the last parameter because the caller hands it to that component as
// `look`, from which the shot learns whether it is seen.
engine::Object& shotBody(engine::Scene& s, engine::Object* parent, const Look& l, bool gravity,
                         std::shared_ptr<engine::Mesh> mesh, engine::MeshRenderer*& renderer) {
    engine::Object& o = s.createObject(l.name, parent);
    o.setTag("Spike");
    o.setLayer(gameplay::Layers::EnemyBullet);
    engine::RigidBody::Settings body;
    // True only from lobbed, whose shots need gravity to bend their path into an arc; straight and
    // dropped pass false.
    body.useGravity = gravity;
    body.continuous = true;
    body.mass = 0.1f;
    // A spook's shot reads its direction from its rotation at each physics step, so a body free to
    // spin would steer it off course.
    body.constraints = engine::FreezeRotation;
    o.addComponent<engine::RigidBody>(body);
    // As a trigger the shot reports what it touches through onTriggerEnter without pushing it.
    o.addComponent<engine::CircleCollider>(l.radius).setTrigger(true);
    engine::Object& core = engine::ModelParts::part(s, o, "Body", {0, 0, 0}, std::move(mesh),
                                                    engine::ModelParts::glowing(l.glow));
    renderer = core.getComponent<engine::MeshRenderer>();
    renderer->castShadows = false;
    engine::Object& trail = s.createObject("Trail", &o);
    // At 40 particles a second living at most 0.35 s, about 14 are alive at once, well under the
    // limit of 40. Sizes follow the radius, so a bigger shot drags a thicker trail.
    trail.addComponent<engine::ParticleSystem>(engine::ParticleSettings{
        .maxParticles = 40,
        .rateOverTime = 40.0f,
        .startLifetime = {0.15f, 0.35f},
        .startSpeed = {0.0f, 0.3f},
        .startSize = {l.radius * 0.4f, l.radius * 0.9f},
        .startColor = l.trail,
        .startColor2 = {1, 1, 1, 0.6f},
        .endColor = {1, 1, 1, 0},
        .endSize = 0.2f,
        .shape = engine::ParticleSettings::Shape::Sphere,
        .shapeRadius = l.radius * 0.5f,
        .additive = true,
    });
    return o;
}

// Chooses the mesh by the address of `l`, not by its contents, so callers must pass the constants
// themselves: a copy of kSeed would get the spark mesh. The first call builds both meshes,
// whichever shot it is for.
engine::Object& lobbed(engine::Scene& s, engine::Object* parent, const Look& l, const char* hit) {
    static const std::shared_ptr<engine::Mesh> seed = shotMesh(kSeed);
    static const std::shared_ptr<engine::Mesh> spark = shotMesh(kSpark);
    engine::MeshRenderer* r = nullptr;
    engine::Object& o = shotBody(s, parent, l, true, &l == &kSeed ? seed : spark, r);
    auto& b = o.addComponent<BulletFlower>();
    // The launch acts on this body, so it must be taken from the object that shotBody has just
    // filled.
    b.rig = o.getComponent<engine::RigidBody>();
    b.look = r;
    b.nameEffect = hit;
    return o;
}

// Uses the same address test as lobbed, with the rock as the fallback: a new Look passed here
// would fly with the rock's mesh until it gets a branch of its own. No body is handed over; the
// component gets its renderer, burst name and speed.
engine::Object& straight(engine::Scene& s, engine::Object* parent, const Look& l, const char* hit,
                         float speed) {
    static const std::shared_ptr<engine::Mesh> spore = shotMesh(kSpore);
    static const std::shared_ptr<engine::Mesh> rock = shotMesh(kRock);
    static const std::shared_ptr<engine::Mesh> shard = shotMesh(kShard);
    engine::MeshRenderer* r = nullptr;
    engine::Object& o = shotBody(s, parent, l, false,
                                 &l == &kSpore   ? spore
                                 : &l == &kShard ? shard
                                                 : rock,
                                 r);
    auto& b = o.addComponent<BulletDirection>();
    b.look = r;
    b.effectHit = hit;
    b.speed = speed;
    return o;
}

// Has a mesh of its own because this shot is turned to face its flight, so its shape must have a
// front; the petalled one from shotMesh has none. From kWisp the mesh takes only the colours,
// while shotBody uses the rest.
engine::Object& dropped(engine::Scene& s, engine::Object* parent) {
    static const std::shared_ptr<engine::Mesh> wisp = [] {
        engine::MeshBuilder b;
        // A teardrop along +z, its forward axis: the round head leads, the tail trails.
        b.color(kWisp.core).sphere({0, 0, 0.04f}, 0.13f, 8, 12);
        // Turning −90 degrees about x swings the cone's +y axis to −z, so its point trails behind
        // the head, which is centred at z = 0.04.
        b.color(kWisp.shell).pushTRS({0, 0, -0.06f}, {-90, 0, 0}).cone({0, 0, 0}, 0.11f, 0.26f, 10).pop();
        return b.build();
    }();
    engine::MeshRenderer* r = nullptr;
    engine::Object& o = shotBody(s, parent, kWisp, false, wisp, r);
    auto& b = o.addComponent<BulletSpook>();
    // Without this reference the physics step finds no body to move and the launched shot would
    // hang in place.
    b.rb = o.getComponent<engine::RigidBody>();
    b.look = r;
    return o;
}

}  // namespace

// The particle system does not start by itself, since playOnAwake is off and its rate is 0; the
// sparks are left to the HitBurst on the parent object.
engine::Object& ProjectileTemplates::ImpactBurst(engine::Scene& s, engine::Object* parent, const char* name,
                                                 glm::vec4 a, glm::vec4 b, float size, float speed) {
    engine::Object& o = s.createObject(name, parent);
    auto& fx = o.addComponent<gameplay::HitBurst>();
    // Must stay within the particle system's limit of 32, or part of the burst would be missing.
    fx.count = 18;
    // Longer than the longest spark life below, 0.55 s, so the sparks can fade out first; raise
    // both together.
    fx.lifetime = 0.7f;
    engine::Object& p = s.createObject("Burst", &o);
    // Speed 4.5 and size 0.26 give sparks of 1.8 to 4.5 units per second and 0.13 to 0.26 across.
    // Whichever colour a spark starts with, it fades towards `b` with alpha 0.
    p.addComponent<engine::ParticleSystem>(engine::ParticleSettings{
        .maxParticles = 32,
        .playOnAwake = false,
        .looping = false,
        .rateOverTime = 0.0f,
        .startLifetime = {0.25f, 0.55f},
        .startSpeed = {speed * 0.4f, speed},
        .startSize = {size * 0.5f, size},
        .startColor = a,
        .startColor2 = b,
        .endColor = {b.r, b.g, b.b, 0},
        .endSize = 0.3f,
        .gravity = {0, -5, 0},
        .drag = 2.5f,
        .shape = engine::ParticleSettings::Shape::Sphere,
        .shapeRadius = 0.1f,
        .additive = true,
    });
    return o;
}

void ProjectileTemplates::Register() {
    auto& reg = engine::TemplateRegistry::instance();
    // The first key stands for the whole set, so a repeated call changes nothing. It has to remain
    // one of the keys added below.
    if (reg.has("Content/bulletFlower")) return;
    // The written return type is needed: without it the lambda would deduce a plain Object and try
    // to return a copy instead of the reference.
    reg.add("Content/bulletFlower", [](engine::Scene& s, engine::Object* p) -> engine::Object& {
        return lobbed(s, p, kSeed, "hitBulletFlower");
    });
    reg.add("Content/bulletBoss2", [](engine::Scene& s, engine::Object* p) -> engine::Object& {
        // The burst is named here without the "Content/" prefix that its own template is
        // registered with; apart from that the two must match letter for letter.
        return lobbed(s, p, kSpark, "hitBulletBoss2");
    });
    reg.add("Content/bulletMushroom", [](engine::Scene& s, engine::Object* p) -> engine::Object& {
        return straight(s, p, kSpore, "hitBulletMushroom", 6.0f);
    });
    reg.add("Content/bulletBoss1", [](engine::Scene& s, engine::Object* p) -> engine::Object& {
        return straight(s, p, kRock, "hitBulletBoss1", 7.0f);
    });
    reg.add("Content/bulletSkill2Boss5", [](engine::Scene& s, engine::Object* p) -> engine::Object& {
        return straight(s, p, kShard, "hitBulletSkill2Boss5", 8.0f);
    });
    reg.add("Content/hitBulletSkill2Boss5", [](engine::Scene& s, engine::Object* p) -> engine::Object& {
        return ProjectileTemplates::ImpactBurst(s, p, "hitBulletSkill2Boss5", {1.4f, 2.4f, 2.8f, 1},
                                                {0.9f, 0.6f, 2.4f, 1}, 0.26f, 4.5f);
    });
    // Takes no speed or burst name, because BulletSpook carries both itself: a default of 15 and a
    // fixed effect key.
    reg.add("Content/bulletSpook",
            [](engine::Scene& s, engine::Object* p) -> engine::Object& { return dropped(s, p); });
    reg.add("Content/hitBulletFlower", [](engine::Scene& s, engine::Object* p) -> engine::Object& {
        return ProjectileTemplates::ImpactBurst(s, p, "hitBulletFlower", {2.2f, 0.8f, 1.6f, 1},
                                                {0.6f, 1.6f, 0.5f, 1}, 0.16f, 3.0f);
    });
    reg.add("Content/hitBulletMushroom", [](engine::Scene& s, engine::Object* p) -> engine::Object& {
        return ProjectileTemplates::ImpactBurst(s, p, "hitBulletMushroom", {2.4f, 1.3f, 0.4f, 1},
                                                {1.4f, 0.5f, 0.2f, 1}, 0.14f, 3.0f);
    });
    reg.add("Content/hitBulletSpook", [](engine::Scene& s, engine::Object* p) -> engine::Object& {
        return ProjectileTemplates::ImpactBurst(s, p, "hitBulletSpook", {1.6f, 0.9f, 2.6f, 1},
                                                {0.6f, 0.3f, 1.2f, 1}, 0.14f, 2.5f);
    });
    reg.add("Content/hitBulletBoss1", [](engine::Scene& s, engine::Object* p) -> engine::Object& {
        return ProjectileTemplates::ImpactBurst(s, p, "hitBulletBoss1", {2.6f, 1.2f, 0.3f, 1},
                                                {0.7f, 0.5f, 0.35f, 1}, 0.3f, 5.0f);
    });
    reg.add("Content/hitBulletBoss2", [](engine::Scene& s, engine::Object* p) -> engine::Object& {
        return ProjectileTemplates::ImpactBurst(s, p, "hitBulletBoss2", {2.6f, 2.4f, 1.0f, 1},
                                                {0.8f, 1.4f, 2.6f, 1}, 0.22f, 4.0f);
    });
}

// Covers the flower, mushroom and spook shots with their bursts; the boss shots are left to be
// made on demand. A key with even one object made is skipped, so a second call neither doubles the
// stock nor tops it up to 6.
void ProjectileTemplates::Prewarm() {
    auto* content = toolkit::ContentMgr::Instance();
    if (!content) return;
    for (const char* key : {"Content/bulletFlower", "Content/bulletMushroom", "Content/bulletSpook",
                            "Content/hitBulletFlower", "Content/hitBulletMushroom", "Content/hitBulletSpook"})
        if (content->pool().madeCount(key) == 0) content->pool().prewarm(key, 6);
}

}  // namespace enemies
