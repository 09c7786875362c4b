// SPDX-License-Identifier: MIT
#include "gameplay/player/hero_templates.h"

#include <array>
#include <string>

#include "data/progress/gamedata.h"
#include "engine/character/character_motor.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template_registry.h"
#include "engine/models/mesh_builder.h"
#include "engine/models/model_parts.h"
#include "engine/render/color.h"
#include "engine/render/particle_system.h"
#include "gameplay/camera/camera_lead.h"
#include "gameplay/camera/level_framing.h"
#include "gameplay/layers/layers.h"
#include "gameplay/player/character_animation.h"
#include "gameplay/player/player.h"
#include "gameplay/player/pooled_fx.h"
#include "gameplay/player/skin_model.h"
#include "gameplay/player/skin_player.h"
#include "gameplay/spirit/spirit_point.h"

namespace gameplay {

namespace {

/// The shaped skins' model templates, in catalogue order from id 8.
constexpr std::array<const char*, 16> kShaped = {"Knight", "Ninja",   "Astronaut", "Pirate", "Fox", "Frog",
                                                 "Robot",  "Wizard",  "Penguin",   "Dino",   "Bee", "Chef",
                                                 "Viking", "Pumpkin", "Dragon",    "Ghost"};

// Makes the object, its components and its anchors, but no visible body: Player::onCreate() adds
// the worn skin's model as a child.
engine::Object& buildHero(engine::Scene& s, engine::Object* parent) {
    engine::Object& hero = s.createObject("Hero", parent);
    hero.setTag("Player");
    hero.setLayer(gameplay::Layers::Player);
    engine::CharacterMotor::Settings feel;
    // The double jump is a pickup of the later levels; until then one jump.
    const data::Gamedata* gd = data::Gamedata::I();
    // Without save data the hero gets one jump. The value is read once, as this hero is built, so
    // a change in the save data does not reach his motor from here.
    feel.maxJumpCount = gd && gd->DoubleJump() ? 2 : 1;
    auto& motor = hero.addComponent<engine::CharacterMotor>(feel);
    auto& anim = hero.addComponent<CharacterAnimation>();
    // Only the motor is linked now. The animator and the model object are filled in by
    // Player::onCreate(), once it has found the model's SkinRig.
    anim.myCharacter = &motor;
    auto& player = hero.addComponent<Player>();
    player.myCharacter = &motor;
    player.characterAnim = &anim;
    // Each newly built hero starts with three hearts, so hits that cost 1 leave 2, then 1, and the
    // third one kills.
    player.heart = 3;
    // Negative on purpose of the sign rule in Player::knockBack(): used as it is (-8, to the left)
    // when the hazard is on his right, and negated (+8) when it is on his left.
    player.forceX = -8.0f;
    engine::Object& cam = s.createObject("targetCamera", &hero);
    // A starting height only: Player::SetTargetCamPosition() sets it again whenever the hero is
    // enabled and raises it in one level.
    cam.transform().setLocalPosition({0, LevelFraming::kAimAbove, 0});
    cam.addComponent<CameraLead>();
    engine::Object& centre = s.createObject("targetCenter", &hero);
    centre.transform().setLocalPosition({0, 0.5f, 0});
    // The spirit follows an anchor that wanders around a point above and behind his shoulder.
    engine::Object& holder = s.createObject("SpiritPoint", &hero);
    holder.addComponent<SpiritPoint>();
    engine::Object& spirit = s.createObject("targetSpirits", &holder);
    spirit.transform().setLocalPosition({0, 0.65f, 0});
    player.targetCamera = &cam;
    player.targetCenter = &centre;
    player.targetSpirits = &spirit;
    return hero;
}

/// The id a skin model template stands for: the worn skin when it uses this template (the
/// colour variants share one), else the template's own skin.
int skinForTemplate(const std::string& path) {
    // Looked up on each instantiation, so a template registered once follows later changes of the
    // worn skin.
    const int worn = SkinPlayer::CurrentSkin();
    if (SkinModel::templateOf(SkinModel::entry(worn)) == path) return worn;
    // The index gives the id, so the order of kShaped must match the catalogue: "Skins/Astronaut"
    // is at index 2 and yields 8 + 2 = 10.
    for (std::size_t i = 0; i < kShaped.size(); ++i)
        if (path == std::string("Skins/") + kShaped[i]) return 8 + static_cast<int>(i);
    // Reached by "Skins/Hero" when the worn skin uses another template, and by a path that is not
    // in the list.
    return 0;
}

// The registrations below fill this by position, so the member order matters. Swapping speed and
// size, both vec2, would still compile and mix up their values.
struct FxLook {
    float lifetime;
    int burst;
    glm::vec2 speed, size, life;
    glm::vec4 color, color2;
    glm::vec3 gravity;
    float endSize;
    bool additive;
    engine::ParticleSystem::Shape shape;
    float radius;
};

// Makes an effect that emits nothing by itself: it does not play on awake and its rate is 0. The
// burst count goes to PooledFx together with a link to the particle system.
engine::Object& buildFx(engine::Scene& s, engine::Object* parent, const char* name, const FxLook& look) {
    engine::Object& o = s.createObject(name, parent);
    // maxParticles equals the burst, which leaves room for one full burst at a time.
    auto& ps = o.addComponent<engine::ParticleSystem>(engine::ParticleSettings{
        .maxParticles = look.burst,
        .playOnAwake = false,
        .looping = false,
        .rateOverTime = 0.0f,
        .startLifetime = look.life,
        .startSpeed = look.speed,
        .startSize = look.size,
        .startColor = look.color,
        .startColor2 = look.color2,
        .endSize = look.endSize,
        .gravity = look.gravity,
        .drag = 2.0f,
        .shape = look.shape,
        .shapeRadius = look.radius,
        .coneAngle = 70.0f,
        .additive = look.additive,
    });
    auto& fx = o.addComponent<PooledFx>();
    // The looks below keep this above their longest particle life, for example 0.6 s against 0.5 s
    // for JumpFx and 1.2 s against 0.8 s for SkullDeathFx.
    fx.lifetime = look.lifetime;
    fx.burst = look.burst;
    fx.particles = &ps;
    return o;
}

// Built on the first call and then shared by every skull, so a change to the returned mesh would
// show on all of them.
std::shared_ptr<engine::Mesh> skullMesh() {
    static std::shared_ptr<engine::Mesh> mesh = [] {
        engine::MeshBuilder b;
        b.color(engine::rgb(0xf4f1ea)).sphere({0, 0.05f, 0}, 0.22f, 9, 16);
        b.roundedBox({0, -0.12f, 0.02f}, {0.22f, 0.12f, 0.18f}, 0.04f, 1);
        // Colour and outline are builder state, so these calls must stay between the bone shapes
        // and the dark ones.
        b.outline(false).color(engine::rgb(0x2a2233));
        // Each eye centre lies about 0.197 from the middle of the head; with its radius of 0.055
        // it reaches 0.252, just proud of the 0.22 skull.
        for (float x : {-0.08f, 0.08f}) b.sphere({x, 0.05f, 0.18f}, 0.055f, 5, 8);
        // The half turn about z stands the nose cone on its head, and pop() takes the transform
        // off again.
        b.pushTRS({0, -0.04f, 0.2f}, {0, 0, 180}).cone({0, 0, 0}, 0.03f, 0.05f, 3).pop();
        return b.build();
    }();
    return mesh;
}

}  // namespace

// Registers builders that run later, so the double jump and the worn skin are read when an object
// is made, not here.
void registerHeroTemplates() {
    auto& reg = engine::TemplateRegistry::instance();
    reg.add("Characters/Hero", buildHero);
    reg.add("Skins/Hero", [](engine::Scene& s, engine::Object* parent) -> engine::Object& {
        return SkinModel::build(s, parent, skinForTemplate("Skins/Hero"));
    });
    for (const char* name : kShaped) {
        const std::string path = std::string("Skins/") + name;
        // The path is captured by value because the lambda outlives this loop pass; a reference to
        // the local string would dangle.
        reg.add(path, [path](engine::Scene& s, engine::Object* parent) -> engine::Object& {
            return SkinModel::build(s, parent, skinForTemplate(path));
        });
    }

    using Shape = engine::ParticleSystem::Shape;
    // The gravity of +1 along y makes the dust drift upwards, and it is the one effect here that
    // is not additive.
    reg.add("Content/JumpFx", [](engine::Scene& s, engine::Object* p) -> engine::Object& {
        return buildFx(s, p, "JumpFx",
                       {0.6f,
                        10,
                        {0.8f, 1.8f},
                        {0.12f, 0.2f},
                        {0.3f, 0.5f},
                        engine::rgb(0xf3ead8, 0.9f),
                        engine::rgb(0xd9c7a3, 0.8f),
                        {0, 1.0f, 0},
                        1.8f,
                        false,
                        Shape::Cone,
                        0.25f});
    });
    // Gravity of -6 pulls the drops down soon after they burst outwards.
    reg.add("Content/bloobFx", [](engine::Scene& s, engine::Object* p) -> engine::Object& {
        return buildFx(s, p, "bloobFx",
                       {0.7f,
                        16,
                        {2.0f, 4.0f},
                        {0.08f, 0.16f},
                        {0.3f, 0.55f},
                        engine::rgb(0xff4d6d),
                        engine::rgb(0xffb3c1),
                        {0, -6.0f, 0},
                        0.4f,
                        true,
                        Shape::Sphere,
                        0.15f});
    });
    reg.add("Content/SkullDeathFx", [](engine::Scene& s, engine::Object* p) -> engine::Object& {
        engine::Object& o = buildFx(s, p, "SkullDeathFx",
                                    {1.2f,
                                     24,
                                     {2.5f, 5.0f},
                                     {0.1f, 0.22f},
                                     {0.4f, 0.8f},
                                     engine::rgb(0xe0d7ff),
                                     engine::rgb(0x9b7bff),
                                     {0, -2.0f, 0},
                                     0.3f,
                                     true,
                                     Shape::Sphere,
                                     0.2f});
        engine::Object& skull =
            engine::ModelParts::part(s, o, "Pop", {0, 0, 0}, skullMesh(), engine::ModelParts::character());
        // Not tested for null, since buildFx() has just added this component.
        auto* fx = o.getComponent<PooledFx>();
        fx->pop = &skull;
        fx->popRise = {0, 1.2f, 0};
        return o;
    });
    // Played by Player::ChangeSkin(). With 40 particles it is the largest burst here, and its
    // gravity points up.
    reg.add("Content/changeSkinFx", [](engine::Scene& s, engine::Object* p) -> engine::Object& {
        return buildFx(s, p, "changeSkinFx",
                       {1.0f,
                        40,
                        {2.0f, 5.0f},
                        {0.08f, 0.18f},
                        {0.5f, 0.9f},
                        engine::rgb(0xffe66d),
                        engine::rgb(0x7ee8fa),
                        {0, 1.5f, 0},
                        0.2f,
                        true,
                        Shape::Sphere,
                        0.4f});
    });
}

}  // namespace gameplay
