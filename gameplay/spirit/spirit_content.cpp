// SPDX-License-Identifier: MIT
#include "gameplay/spirit/spirit_content.h"

#include <cstring>
#include <memory>

#include "data/progress/gamedata.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/template_registry.h"
#include "engine/models/mesh_builder.h"
#include "engine/models/model_parts.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "gameplay/layers/layers.h"
#include "gameplay/models/spirit_model.h"
#include "gameplay/spirit/bullet_player.h"
#include "gameplay/spirit/hit_burst.h"
#include "gameplay/spirit/spirits.h"
#include "toolkit/content/content_mgr.h"

namespace gameplay {

namespace {

// Builds the spirit, its models, its bullet and the hit effect in code. registerSpiritContent
// files the builders under template paths, and buildSpirit calls it before it assembles the
// companion, because the spirit later instantiates its model by path. The glow table drives both
// the model templates and the colour lookup, so one entry serves both. Bullets and effects carry
// their own behaviour components, which return them to the pool.
constexpr float kVolumeRadius = 12.0f;  ///< units the spirit sees targets at
constexpr float kBulletRadius = 0.14f;
constexpr int kFirstLevelWithSpirit = 3;

struct Glow {
    const char* name;
    glm::vec3 glow;
};
// Each name becomes a template path, "Spirits/" plus the name, and is also the key spiritGlow
// compares exactly. The first entry doubles as the fallback colour, so reordering the table
// changes what unknown names get.
constexpr Glow kGlows[] = {
    {"Wisp", {0.55f, 1.5f, 2.2f}}, {"Ember", {2.4f, 0.9f, 0.25f}}, {"Frost", {1.3f, 1.9f, 2.4f}},
    {"Leaf", {0.6f, 2.0f, 0.5f}},  {"Star", {2.3f, 1.9f, 0.5f}},   {"Void", {1.3f, 0.45f, 2.3f}},
    {"Prism", {2.2f, 0.7f, 1.8f}},
};

engine::ParticleSystem& sparkle(engine::Scene& s, engine::Object& parent, const glm::vec3& glow, float size) {
    engine::Object& o = s.createObject("Sparkle", &parent);
    auto& ps = o.addComponent<engine::ParticleSystem>(engine::ParticleSettings{
        .maxParticles = 48,
        .rateOverTime = 18.0f,
        .startLifetime = {0.35f, 0.7f},
        .startSpeed = {0.1f, 0.4f},
        .startSize = {size * 0.5f, size},
        .startColor = glm::vec4(glow * 0.8f, 0.9f),
        .startColor2 = glm::vec4(1.0f, 1.0f, 1.0f, 0.8f),
        .endColor = {1, 1, 1, 0},
        .endSize = 0.2f,
        .shape = engine::ParticleSettings::Shape::Sphere,
        .shapeRadius = 0.12f,
    });
    return ps;
}

engine::Object& buildSpiritModel(engine::Scene& s, engine::Object* parent, const char* name) {
    engine::Object& root = s.createObject(name, parent);
    const glm::vec3 glow = spiritGlow(name);
    gameplay::SpiritModel::build(s, root, glow);
    sparkle(s, root, glow, 0.09f);
    return root;
}

engine::Object& buildBullet(engine::Scene& s, engine::Object* parent) {
    // Built on the first call and shared by every bullet after that.
    static const std::shared_ptr<engine::Mesh> mesh = [] {
        engine::MeshBuilder b;
        b.color({1.0f, 1.0f, 1.0f, 1.0f}).sphere({0, 0, 0}, kBulletRadius, 8, 12);
        // The second sphere is the tail: narrowed to 0.6 across, stretched to 1.6 along z and set
        // back by 0.12. It reaches about 0.34 behind the centre (0.12 + 0.14 × 1.6), opposite the
        // +z axis that faceTowards aims.
        b.color({0.8f, 0.95f, 1.0f, 1.0f})
            .pushTRS({0, 0, -0.12f}, {0, 0, 0}, {0.6f, 0.6f, 1.6f})
            .sphere({0, 0, 0}, kBulletRadius, 6, 10)
            .pop();
        return b.build();
    }();
    engine::Object& o = s.createObject("bullet", parent);
    o.setTag("Bullet");
    o.setLayer(gameplay::Layers::HeroBullet);
    engine::RigidBody::Settings body;
    body.useGravity = false;
    body.continuous = true;
    body.mass = 0.05f;
    o.addComponent<engine::RigidBody>(body);
    o.addComponent<engine::CircleCollider>(kBulletRadius).setTrigger(true);
    o.addComponent<BulletPlayer>();
    // This glow and the trail's colour are only starting values; BulletPlayer::SetGlow replaces
    // them for each shot.
    engine::Object& core = engine::ModelParts::part(s, o, "Body", {0, 0, 0}, mesh,
                                                    engine::ModelParts::glowing({1.2f, 2.2f, 3.0f}));
    core.getComponent<engine::MeshRenderer>()->castShadows = false;
    auto& trail = sparkle(s, o, {0.8f, 1.6f, 2.4f}, 0.12f);
    // Denser but shorter-lived than the model's sparkle: 70 per second for at most 0.25 s keeps
    // about 18 alive, so the limit of 48 still holds.
    trail.rateOverTime = 70.0f;
    trail.startSpeed = {0.0f, 0.2f};
    trail.startLifetime = {0.12f, 0.25f};
    return o;
}

engine::Object& buildHitFx(engine::Scene& s, engine::Object* parent) {
    engine::Object& o = s.createObject("bloodFx", parent);
    o.addComponent<HitBurst>();
    engine::Object& burst = s.createObject("Burst", &o);
    // The system emits nothing by itself; HitBurst triggers it with emit. Its default of 14
    // particles fits the limit of 32, and the longest life of 0.55 s ends before the default 0.7 s
    // at which the effect goes back.
    burst.addComponent<engine::ParticleSystem>(engine::ParticleSettings{
        .maxParticles = 32,
        .playOnAwake = false,
        .looping = false,
        .rateOverTime = 0.0f,
        .startLifetime = {0.25f, 0.55f},
        .startSpeed = {1.5f, 4.0f},
        .startSize = {0.08f, 0.2f},
        .startColor = {2.4f, 2.2f, 1.4f, 1.0f},
        .startColor2 = {1.0f, 1.6f, 2.6f, 1.0f},
        .endColor = {1, 0.6f, 0.4f, 0},
        .endSize = 0.3f,
        .gravity = {0, -6, 0},
        .drag = 2.5f,
        .shape = engine::ParticleSettings::Shape::Sphere,
        .shapeRadius = 0.1f,
    });
    return o;
}

}  // namespace

// The name must not be null, since it goes straight to strcmp.
glm::vec3 spiritGlow(const char* name) {
    for (const auto& g : kGlows)
        if (std::strcmp(g.name, name) == 0) return g.glow;
    return kGlows[0].glow;
}

void registerSpiritContent() {
    auto& templates = engine::TemplateRegistry::instance();
    templates.add("Content/bullet", buildBullet);
    templates.add("Content/bloodFx", buildHitFx);
    for (const auto& g : kGlows) {
        // The lambda keeps only this pointer, which stays valid because the table holds string
        // literals.
        const char* name = g.name;
        templates.add(std::string("Spirits/") + name,
                      [name](engine::Scene& s, engine::Object* parent) -> engine::Object& {
                          return buildSpiritModel(s, parent, name);
                      });
    }
}

engine::Object& buildSpirit(engine::Scene& scene, engine::Object* anchor) {
    registerSpiritContent();
    // The pools the shots come from live in the level when no kept service brought them.
    if (!scene.engine().findFirst<toolkit::ContentMgr>())
        scene.createObject("ContentMgr").addComponent<toolkit::ContentMgr>();
    engine::Object& o = scene.createObject("Spirit");
    o.setTag("Spirits");
    o.setLayer(gameplay::Layers::Spirit);
    // Starting at the anchor spares the spirit a flight in from the origin.
    if (anchor) o.transform().setPosition(anchor->transform().position());
    engine::RigidBody::Settings body;
    body.useGravity = false;  // a dynamic body, so that its trigger meets static targets too
    o.addComponent<engine::RigidBody>(body);
    // Added before Spirits, whose enable and disable hooks look for a collider on this object to
    // switch.
    o.addComponent<engine::CircleCollider>(kVolumeRadius).setTrigger(true);
    auto& spirit = o.addComponent<Spirits>();
    spirit.target = anchor;
    const data::Gamedata* gd = data::Gamedata::I();
    // Without game data the spirit counts as not given. Level 2 leaves it disabled and without a
    // model; level 3 enables it and lets onStart make the model.
    const bool given = gd && gd->CurrentLevel() >= kFirstLevelWithSpirit;
    spirit.cantInsSpirit = !given;
    spirit.setEnabled(given);
    return o;
}

}  // namespace gameplay
