// SPDX-License-Identifier: MIT
#include "app/sandbox_visuals.h"

#include <cmath>
#include <glm/gtc/epsilon.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "app/playground_hero.h"
#include "app/sandbox_camera.h"
#include "app/sandbox_case.h"
#include "effects/decor/emissive_oscillator.h"
#include "effects/decor/hover_follow.h"
#include "effects/decor/rotator.h"
#include "effects/decor/world_heart_bar.h"
#include "effects/image/bloom_effect.h"
#include "effects/image/deferred_fog_effect.h"
#include "effects/image/depth_of_field_effect.h"
#include "engine/animation/animator.h"
#include "engine/character/character_motor.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/models/mesh_builder.h"
#include "engine/models/model_parts.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/polygon_collider.h"
#include "engine/render/camera.h"
#include "engine/render/color.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_texture.h"
#include "engine/render/text_renderer.h"
#include "engine/ui_render/ui_sprites.h"
#include "gameplay/camera/follow_position.h"
#include "gameplay/hero_anim/hero_animator.h"
#include "gameplay/models/enemy_model.h"
#include "gameplay/models/spirit_model.h"
#include "gameplay/models/world_theme.h"

namespace app {

using engine::Object;
using engine::Scene;
using gameplay::WorldTheme;

namespace {

// Builds what the Sandbox shows on top of its physics pieces and puts substitutes where a piece is
// missing. addSandboxVisuals walks kPieces: findOrMake yields an object by name, drawnSize picks
// the size to draw, and dress or dressSlope attaches the mesh. The hero comes next because the
// camera and the spirit are pointed at him, then light, camera effects, enemy, coin, particles,
// lantern and scenery. The registration at the end passes addSandboxVisuals to SandboxCase.
struct Piece {
    const char* name;
    glm::vec3 position;  // of the stand-in
    glm::vec3 size;      // of the stand-in, and what a found object without a scale is drawn at
    float roll;          // degrees about z
};

// Where the stand-ins go when the physics objects are not there (the hero stands at x = 0).
const Piece kPieces[] = {
    {"Ground", {6.0f, -1.0f, 0.0f}, {44.0f, 2.0f, 3.0f}, 0.0f},
    {"Slope", {-7.5f, 0.6f, 0.0f}, {5.0f, 0.8f, 3.0f}, 22.0f},
    {"OneWayPlatform", {4.5f, 2.3f, 0.0f}, {3.0f, 0.4f, 1.6f}, 0.0f},
    {"MovingPlatform", {10.5f, 1.6f, 0.0f}, {2.4f, 0.4f, 1.6f}, 0.0f},
    {"Box", {2.2f, 0.5f, 0.0f}, {1.0f, 1.0f, 1.0f}, 0.0f},
    {"Wall", {-12.0f, 2.0f, 0.0f}, {1.2f, 6.0f, 3.0f}, 0.0f},
};

Object& findOrMake(Scene& scene, const char* name, const glm::vec3& pos, float roll, bool& made) {
    if (Object* o = scene.find(name)) {
        made = false;
        return *o;
    }
    made = true;
    Object& o = scene.createObject(name);
    o.transform().setPosition(pos);
    o.transform().setLocalEulerAngles({0, 0, roll});
    return o;
}

// Draws `mesh` on `o`; an object scaled to its size gets the mesh on an unscaled child so
// rounded corners keep their shape.
void dress(Scene& scene, Object& o, std::shared_ptr<engine::Mesh> mesh) {
    // An object that already has a renderer or a "Visual" child is left alone, so dressing it
    // again adds nothing.
    if (o.getComponent<engine::MeshRenderer>() || o.transform().find("Visual")) return;
    // Within 1e-4 of 1 on all three axes counts as unscaled, and then the mesh can sit on the
    // object itself.
    const glm::vec3 s = o.transform().localScale();
    if (glm::all(glm::epsilonEqual(s, glm::vec3(1.0f), 1e-4f))) {
        o.addComponent<engine::MeshRenderer>(std::move(mesh), engine::ModelParts::vertexColored());
        return;
    }
    Object& v = engine::ModelParts::part(scene, o, "Visual", glm::vec3(0.0f), std::move(mesh));
    // The reciprocal cancels the parent's scale, because the mesh was already built at its final
    // size. A parent scaled (3, 0.4, 1.6) gives the child (0.333, 2.5, 0.625), and the product is
    // 1 on each axis. No component of the scale may be zero.
    v.transform().setLocalScale(1.0f / s);
}

/// The Sandbox slope's outline is a flat top joined to an incline: one block for each.
void dressSlope(Scene& scene, Object& o, WorldTheme::Id theme) {
    const auto* poly = o.getComponent<engine::PolygonCollider>();
    // The code below indexes four corners in a fixed order, so another outline gets no mesh here;
    // the caller does not fall back to dress.
    if (!poly || poly->points().size() != 4) return;
    const auto& pt = poly->points();  // bottom-left, bottom-right, top of the incline, top-left
    // a to b is the flat top and b to c the incline. The points serve directly as local positions
    // of the child parts, so the slope object's own transform carries them along.
    const glm::vec2 a = pt[3], b = pt[2], c = pt[1];
    const float depth = 3.0f;
    Object& flat = engine::ModelParts::part(scene, o, "Visual",
                                            glm::vec3((a.x + b.x) * 0.5f, (a.y + pt[0].y) * 0.5f, 0.0f),
                                            WorldTheme::block(theme, {b.x - a.x, a.y - pt[0].y, depth}));
    (void)flat;
    // With b = (0, 2) and c = (4, 0), d is (4, -2), the length 4.47 and the angle -26.6 degrees.
    // The normal n is (0.447, 0.894), which points up as long as c lies right of b. Moving the
    // middle (2, 1) back along n by half the thickness gives (1.87, 0.73), so the block's upper
    // face, not its centre, lies on the line that the collider follows.
    const glm::vec2 d = c - b;
    const float length = glm::length(d), thick = 0.6f;
    const float angle = glm::degrees(std::atan2(d.y, d.x));
    const glm::vec2 n = glm::normalize(glm::vec2(-d.y, d.x));
    const glm::vec2 mid = (b + c) * 0.5f - n * (thick * 0.5f);
    // The extra 0.3 of length runs the block 0.15 past both ends, which closes the wedge-shaped
    // gap where it meets the flat part.
    Object& incline = engine::ModelParts::part(scene, o, "Incline", glm::vec3(mid, 0.0f),
                                               WorldTheme::block(theme, {length + 0.3f, thick, depth}));
    incline.transform().setLocalEulerAngles({0, 0, angle});
    // Fill under the incline so it reads as solid ground.
    Object& under = engine::ModelParts::part(
        scene, o, "Under", glm::vec3((b.x + c.x) * 0.5f - 0.5f, (b.y + c.y) * 0.25f, -0.05f),
        WorldTheme::block(theme, {(c.x - b.x) * 0.5f, (b.y - c.y) * 0.5f, depth - 0.1f}));
    (void)under;
}

glm::vec3 drawnSize(const Object& o, const Piece& p, bool made) {
    if (made) return p.size;
    // A physics object is drawn at its collider's size (the depth is the stand-in's).
    if (const auto* box = o.getComponent<engine::BoxCollider>())
        return {box->size().x, box->size().y, p.size.z};
    const glm::vec3 s = o.transform().localScale();
    return glm::all(glm::epsilonEqual(s, glm::vec3(1.0f), 1e-4f)) ? p.size
                                                                  : glm::vec3(s.x, s.y, std::max(s.z, 1.0f));
}

void addScenery(Scene& scene, WorldTheme::Id theme) {
    Object& root = scene.createObject("Scenery");
    // Parents each part to the one "Scenery" object and returns it, so that a caller can still
    // adjust its renderer. Sizes and spots below derive from the loop index, not from random
    // numbers.
    auto place = [&](const char* name, std::shared_ptr<engine::Mesh> mesh, glm::vec3 pos, float yaw = 0.0f,
                     float scale = 1.0f) {
        Object& o = engine::ModelParts::part(scene, root, name, pos, std::move(mesh));
        o.transform().setLocalEulerAngles({0, yaw, 0});
        o.transform().setLocalScale(glm::vec3(scale));
        return &o;
    };
    // Far hills and clouds, a row of trees behind the path, a few in front.
    for (int i = 0; i < 7; ++i)
        place("Hill", WorldTheme::hill(theme, 22.0f + 4.0f * (i % 3), 6.0f + 2.0f * (i % 2)),
              {-30.0f + i * 13.0f, -2.0f, -38.0f - 6.0f * (i % 2)})
            ->getComponent<engine::MeshRenderer>()
            ->castShadows = false;
    // For i = 4 the cloud has size 5 and stands at x = 18, y = 10.5.
    for (int i = 0; i < 6; ++i) {
        Object* c = place("Cloud", WorldTheme::cloud(4.0f + (i % 3)),
                          {-18.0f + i * 9.0f, 9.0f + 1.5f * (i % 3), -30.0f});
        c->getComponent<engine::MeshRenderer>()->castShadows = false;
        c->getComponent<engine::MeshRenderer>()->receiveShadows = false;
    }
    for (int i = 0; i < 9; ++i)
        place("Tree", WorldTheme::prop(theme, 2.6f + 0.7f * (i % 3), i % 2),
              {-14.0f + i * 4.1f, 0.0f, -1.9f - 0.8f * (i % 2)}, 20.0f * i);
    for (int i = 0; i < 5; ++i)
        place("BackBlock", WorldTheme::block(theme, {6.0f, 3.0f, 4.0f}), {-16.0f + i * 9.0f, -0.6f, -6.5f});
    // Earth under the path, so the camera never looks past the ground's bottom.
    static const std::shared_ptr<engine::Mesh> earth = [&] {
        engine::MeshBuilder b;
        // The static mesh keeps the colour of the theme passed on the first call. That holds as
        // long as addSandboxVisuals passes one fixed theme; with several, the mesh would have to
        // be kept per theme.
        b.color(WorldTheme::look(theme).side2).roundedBox({0, 0, 0}, {90.0f, 10.0f, 3.2f}, 0.3f, 1);
        return b.build();
    }();
    place("Earth", earth, {6.0f, -6.9f, -0.1f});
    place("Bush", WorldTheme::prop(theme, 1.1f, 1), {-3.2f, 0.0f, 1.1f}, 40.0f);
    place("Bush", WorldTheme::prop(theme, 0.9f, 0), {7.5f, 0.0f, 1.2f}, 80.0f);
}

}  // namespace

void addSandboxVisuals(Scene& scene) {
    const WorldTheme::Id theme = WorldTheme::Id::Meadow;
    const WorldTheme::Look& look = WorldTheme::look(theme);

    // The physics objects, or stand-ins for them.
    for (const Piece& p : kPieces) {
        bool made = false;
        Object& o = findOrMake(scene, p.name, p.position, p.roll, made);
        const glm::vec3 size = drawnSize(o, p, made);
        const std::string name = p.name;
        if (name == "Slope" && !made) {
            dressSlope(scene, o, theme);
            continue;
        }
        // The crate is built from the width alone, so the Box is expected to be as high as it is
        // wide.
        if (name == "Box")
            dress(scene, o, WorldTheme::crate(theme, size.x));
        else if (name == "OneWayPlatform" || name == "MovingPlatform")
            dress(scene, o, WorldTheme::platform(theme, size));
        else
            dress(scene, o, WorldTheme::block(theme, size));
    }
    bool madeHero = false;
    Object& hero = findOrMake(scene, "Hero", {0.0f, 0.5f, 0.0f}, 0.0f, madeHero);
    if (!hero.transform().find("Model")) {
        // The kit character's origin is at its feet; a stand-in's at its middle.
        buildWornSkin(scene, hero, madeHero ? -0.5f : 0.0f);
        auto& animator = hero.addComponent<engine::Animator>();
        animator.setController(gameplay::heroAnimator());
        if (!madeHero) hero.addComponent<PlaygroundHeroAnimation>().animator = &animator;
    }

    // The sun and its sky.
    Object& sun = scene.createObject("Sun");
    sun.transform().setEulerAngles(look.sunEuler);
    auto& light = sun.addComponent<engine::Light>();
    light.color = look.sun;
    light.intensity = look.sunIntensity;
    light.ambientSky = look.ambientSky;
    light.ambientGround = look.ambientGround;

    Object& camObj = scene.createObject("MainCamera");
    auto& cam = camObj.addComponent<engine::Camera>();
    cam.skyTop = look.skyTop, cam.skyHorizon = look.skyHorizon, cam.skyBottom = look.skyBottom;
    cam.fieldOfView = 40.0f;
    auto& follow = camObj.addComponent<SandboxCamera>();
    follow.target = &hero;
    auto& fog = camObj.addComponent<effects::DeferredFogEffect>();
    // look.fog packs two values: the colour in rgb and the density in alpha. The colour therefore
    // gets its own alpha of 1.
    fog.fogColor = glm::vec4(glm::vec3(look.fog), 1.0f);
    fog.fogDensity = look.fog.a;
    auto& dof = camObj.addComponent<effects::DepthOfFieldEffect>();
    dof.focusDistance = 9.5f, dof.focusRange = 14.0f, dof.bokehRadius = 2.5f;
    auto& bloom = camObj.addComponent<effects::BloomEffect>();
    bloom.threshold = 1.1f, bloom.softThreshold = 0.5f, bloom.intensity = 0.45f, bloom.iterations = 6;

    // The spirit, trailing sparkles, beside the hero's shoulder.
    Object& spirit = scene.createObject("Spirit");
    // The start is the hero's position plus the same offset that HoverFollow receives below, so
    // the spirit begins at its place. Change both together.
    spirit.transform().setPosition(hero.transform().position() + glm::vec3(-0.8f, 1.0f, 0.4f));
    gameplay::SpiritModel::build(scene, spirit, {0.35f, 0.95f, 1.4f});
    auto& hover = spirit.addComponent<effects::HoverFollow>();
    hover.target = &hero, hover.offset = {-0.8f, 1.0f, 0.4f}, hover.bobHeight = 0.12f;
    // At 24 particles a second living at most 1.1 seconds, about 26 are alive at once, well under
    // the limit of 80.
    spirit.addComponent<engine::ParticleSystem>(engine::ParticleSettings{
        .maxParticles = 80,
        .rateOverTime = 24.0f,
        .startLifetime = {0.6f, 1.1f},
        .startSpeed = {0.05f, 0.25f},
        .startSize = {0.05f, 0.11f},
        .startColor = engine::rgb(0xbff6ff),
        .startColor2 = engine::rgb(0x8fd8ff),
        .endSize = 0.2f,
        .gravity = {0.0f, 0.3f, 0.0f},
        .shape = engine::ParticleSettings::Shape::Sphere,
        .shapeRadius = 0.15f,
    });

    // A test enemy with its heart bar, two hits down out of five.
    Object& enemy = scene.createObject("TestEnemy");
    enemy.transform().setPosition({4.7f, 0.4f, 0.0f});
    gameplay::EnemyModel::build(scene, enemy);
    auto& bar = effects::WorldHeartBar::build(scene, enemy, {0.0f, 0.75f, 0.0f});
    bar.hideDelay = 0.0f;
    bar.show(3, 5);

    // A spinning coin with its floating "+100" and fireflies over the grass.
    static const std::shared_ptr<engine::Mesh> coinMesh = [] {
        // The cylinders stand along y, so the 90 degree turn about x makes the coin's faces look
        // along z.
        engine::MeshBuilder b;
        b.color(engine::rgb(0xffc83d))
            .pushTRS({0, 0, 0}, {90, 0, 0})
            .cylinder({0, 0, 0}, 0.28f, 0.07f, 24)
            .pop();
        // The inner disc spans z = 0.03 to 0.05 while the rim's face is at 0.035. It stands out by
        // 0.015, so the two faces never share a plane and flicker.
        b.color(engine::rgb(0xffe08a))
            .pushTRS({0, 0, 0.04f}, {90, 0, 0})
            .cylinder({0, 0, 0}, 0.17f, 0.02f, 20)
            .pop();
        return b.build();
    }();
    Object& coin = scene.createObject("Coin");
    coin.transform().setPosition({4.0f, 3.1f, 0.0f});
    auto& coinR =
        coin.addComponent<engine::MeshRenderer>(coinMesh, engine::ModelParts::glowing({0.35f, 0.25f, 0.05f}));
    coinR.giEmission = {0.6f, 0.45f, 0.1f, 1.0f};
    coinR.giRange = 1.5f;
    auto& spin = coin.addComponent<effects::Rotator>();
    spin.direction = {0, 1, 0}, spin.speed = 120.0f;
    Object& plus = scene.createObject("CoinText");
    plus.transform().setPosition({4.0f, 3.85f, 0.2f});
    auto& text = plus.addComponent<engine::TextRenderer>();
    text.text = "+100", text.size = 0.42f, text.color = engine::rgb(0xffe45c),
    text.outlineColor = engine::rgb(0x7a3d00);
    plus.addComponent<effects::HoverFollow>().bobHeight = 0.1f;

    Object& flies = scene.createObject("Fireflies");
    flies.transform().setPosition({3.0f, 1.2f, 0.6f});
    // 14 a second for at most 3.5 seconds makes 49 alive at once, under the limit of 120.
    flies.addComponent<engine::ParticleSystem>(engine::ParticleSettings{
        .maxParticles = 120,
        .rateOverTime = 14.0f,
        .startLifetime = {2.0f, 3.5f},
        .startSpeed = {0.05f, 0.3f},
        .startSize = {0.05f, 0.09f},
        .startColor = engine::rgb(0xfff59a),
        .startColor2 = engine::rgb(0xc8ff8a),
        .endColor = {1, 1, 1, 0},
        .endSize = 0.6f,
        .gravity = {0.0f, 0.05f, 0.0f},
        .shape = engine::ParticleSettings::Shape::Box,
        .boxSize = {14.0f, 1.6f, 2.0f},
    });

    // A pulsing crystal lantern on a post.
    static const std::shared_ptr<engine::Mesh> lanternMesh = [] {
        // The post is 1.2 high around y = 0.6, so it stands on the object's origin. The stretched
        // sphere reaches 0.16 * 1.5 = 0.24 below its centre, to y = 1.14, and so sinks 0.06 into
        // the post instead of floating over it.
        engine::MeshBuilder b;
        b.color(engine::rgb(0x7a5236)).cylinder({0, 0.6f, 0}, 0.06f, 1.2f, 8);
        b.color(engine::rgb(0x9ff4ff))
            .pushTRS({0, 1.38f, 0}, {0, 0, 0}, {1, 1.5f, 1})
            .sphere({0, 0, 0}, 0.16f, 8, 12)
            .pop();
        return b.build();
    }();
    Object& lantern = scene.createObject("Lantern");
    lantern.transform().setPosition({-4.6f, 0.0f, -0.6f});
    auto& lr = lantern.addComponent<engine::MeshRenderer>(lanternMesh,
                                                          engine::ModelParts::glowing({0.6f, 1.6f, 2.0f}));
    lr.giRange = 2.5f;
    lantern.addComponent<effects::EmissiveOscillator>();

    addScenery(scene, theme);
}

namespace {
// Nothing here reads kLooks; constructing it during static initialization is what hands over the
// name, the description and the function.
const SandboxCase::Registration kLooks{
    {"looks",
     "the models, sun, sky, camera effects, spirit, particles, a test enemy and scenery "
     "over the pieces of the other cases (stand-ins where a case is left out)",
     10, addSandboxVisuals}};
}  // namespace

}  // namespace app
