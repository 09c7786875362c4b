// SPDX-License-Identifier: MIT
#include "app/loading_stage_scene.h"

#include <array>

#include "effects/image/bloom_effect.h"
#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/models/mesh_builder.h"
#include "engine/models/model_parts.h"
#include "engine/render/camera.h"
#include "engine/render/color.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "gameplay/hero_anim/hero_animator.h"
#include "gameplay/models/world_theme.h"
#include "gameplay/spirit/spirit_content.h"
#include "screens/loading/loading_stage.h"
#include "services/boot/load_scene_spl.h"

namespace app {

namespace {

using engine::Object;
using gameplay::WorldTheme;
// Builds the 3D scene behind the loading screen: a hero running on the spot at night while the
// meadow moves past him. The builder places the pieces and gives LoadingStage pointers to what it
// has to drive: the camera rig, the scenery, the hero, the spirit and the particle systems. Each
// scenery entry carries an object, a speed factor and the distance after which it comes round
// again. Hero and spirit are created without a model here. LoadSceneSpl must exist first, because
// the stage keeps a pointer to it.
constexpr auto kMeadow = WorldTheme::Id::Meadow;

// The shadows argument covers casting alone; receiving is left as it was, which is why the clouds
// switch it off themselves. The renderer is used unchecked, so ModelParts::part has to supply one.
Object& part(engine::Scene& scene, Object& parent, const char* name, std::shared_ptr<engine::Mesh> mesh,
             glm::vec3 at, bool shadows = true) {
    Object& o = engine::ModelParts::part(scene, parent, name, at, std::move(mesh));
    auto* r = o.getComponent<engine::MeshRenderer>();
    r->castShadows = shadows;
    return o;
}

// The position is local to the parent: effects under the stage root stay in place, while one under
// a moving object goes along with it.
engine::ParticleSystem& sparkles(engine::Scene& scene, Object& parent, const char* name, glm::vec3 at,
                                 const engine::ParticleSettings& settings) {
    Object& o = scene.createObject(name, &parent);
    o.transform().setLocalPosition(at);
    return o.addComponent<engine::ParticleSystem>(settings);
}

}  // namespace

void buildLoadingStage(engine::Scene& scene, services::LoadSceneSpl& screen) {
    gameplay::registerSpiritContent();
    Object& root = scene.createObject("LoadingStage");
    auto& stage = root.addComponent<screens::LoadingStage>();
    stage.screen = &screen;

    Object& moon = scene.createObject("MoonLight", &root);
    moon.transform().setEulerAngles({-38.0f, 35.0f, 0.0f});
    auto& light = moon.addComponent<engine::Light>();
    light.color = engine::rgb(0xb4c2ff), light.intensity = 0.85f;
    light.ambientSky = engine::rgb(0x424a90), light.ambientGround = engine::rgb(0x201a38);

    Object& rig = scene.createObject("LoadingCameraRig", &root);
    rig.transform().setPosition({0.0f, 0.8f, 5.6f});
    // The view starts at the sky pitch. The stage is given the rig, not the camera, so turning or
    // moving the rig carries the camera with it.
    rig.transform().setEulerAngles({screens::LoadingStage::kSkyPitch, 0.0f, 0.0f});
    Object& camObj = scene.createObject("camera", &rig);
    auto& cam = camObj.addComponent<engine::Camera>();
    cam.skyTop = engine::rgb(0x070b2a), cam.skyHorizon = engine::rgb(0x3b2c6e),
    cam.skyBottom = engine::rgb(0x6b4a8e);
    cam.fieldOfView = 40.0f;
    auto& bloom = camObj.addComponent<effects::BloomEffect>();
    // The threshold of 1.0 works together with the moon's material below, whose colour components
    // all lie above it, so the disc gets a halo.
    bloom.threshold = 1.0f, bloom.softThreshold = 0.5f, bloom.intensity = 0.7f, bloom.iterations = 6;
    stage.camera = &rig;

    // The meadow scrolls by under the running hero; each piece comes round again.
    constexpr float kSpan = 36.0f;
    // Nine blocks spaced 4 apart, with centres from -16 to 16, make 9 * 4 = 36, exactly kSpan. A
    // block moved on by one span therefore lands 4 past the last one and leaves no gap. Block
    // width, count and kSpan have to change together.
    for (int i = 0; i < 9; ++i) {
        Object& g = part(scene, root, "Ground", WorldTheme::block(kMeadow, {4.0f, 2.0f, 6.0f}),
                         {-16.0f + 4.0f * i, -1.0f, -1.5f});
        stage.scenery.push_back({&g, 1.0f, kSpan});
    }
    // Six trees 6 apart also fill the span of 36, so the spacing stays even when they come round.
    // Size, kind, depth and turn vary with i to hide the repetition.
    for (int i = 0; i < 6; ++i) {
        Object& t = part(scene, root, "Tree", WorldTheme::prop(kMeadow, 2.3f + 0.5f * (i % 3), i % 2),
                         {-15.0f + 6.0f * i, 0.0f, i % 2 ? -3.9f : -3.0f});
        t.transform().setLocalEulerAngles({0.0f, 40.0f * i, 0.0f});
        stage.scenery.push_back({&t, 1.0f, kSpan});
    }
    // Far pieces get a small speed factor, 0.15 against 1.0 for the ground, so they seem distant.
    // Their span is their own: five hills 14 apart make 70.
    for (int i = 0; i < 5; ++i) {
        Object& h = part(scene, root, "Hill",
                         WorldTheme::hill(kMeadow, 20.0f + 3.0f * (i % 2), 6.0f + 2.0f * (i % 3)),
                         {-28.0f + 14.0f * i, -3.5f, -26.0f - 3.0f * (i % 2)}, false);
        // Sunk into the night's haze (a fog would grey the moon as well).
        h.getComponent<engine::MeshRenderer>()->material().color = {0.42f, 0.46f, 0.72f, 1.0f};
        stage.scenery.push_back({&h, 0.15f, 70.0f});
    }
    // Slower still, at 0.06. Four clouds 12 apart take up 48 of a span of 52, so one gap per round
    // is 16 wide instead of 12.
    for (int i = 0; i < 4; ++i) {
        Object& c = part(scene, root, "Cloud", WorldTheme::cloud(4.0f + i % 2),
                         {-18.0f + 12.0f * i, 9.0f + 2.5f * (i % 3), -30.0f}, false);
        c.getComponent<engine::MeshRenderer>()->receiveShadows = false;
        stage.scenery.push_back({&c, 0.06f, 52.0f});
    }

    // Rocks on his way, timed so that he hops over one soon after the bar starts and again later.
    const auto rock = engine::MeshBuilder()
                          .color(engine::rgb(0x8c86a6))
                          .roundedBox({0, 0.13f, 0}, {0.46f, 0.28f, 0.4f}, 0.12f)
                          .color(engine::rgb(0x6f6a8a))
                          .roundedBox({0.24f, 0.08f, 0.08f}, {0.22f, 0.16f, 0.22f}, 0.07f)
                          .build();
    // The rocks are 12 apart, a third of kSpan, so the rhythm holds across the wrap: -10.1 + 36 =
    // 25.9, which is 12 past 13.9. All three share the one mesh built above. They stand at z = 0,
    // in the hero's path, and are the only scenery entries with the last flag set.
    for (float x : {1.9f, 13.9f, -10.1f}) {
        Object& r = part(scene, root, "Rock", rock, {x, 0.0f, 0.0f});
        stage.scenery.push_back({&r, 1.0f, kSpan, true});
    }

    // Not added to the scenery list, so the moon stays put while the land scrolls. It casts no
    // shadow.
    Object& moonDisc =
        part(scene, root, "Moon",
             engine::MeshBuilder().color(engine::rgb(0xfff6da)).sphere({0, 0, 0}, 3.2f, 16, 24).build(),
             {22.0f, 39.0f, -40.0f}, false);
    moonDisc.getComponent<engine::MeshRenderer>()->setSharedMaterial(
        engine::ModelParts::glowing({1.8f, 1.7f, 1.35f}));

    using Shape = engine::ParticleSettings::Shape;
    // The limit leaves room for the emission: 90 a second living at most 4.5 seconds is 405 stars,
    // under the 420 allowed. Raising the rate or the lifetime means raising maxParticles too. At z
    // = -45 the stars lie behind the hills, the clouds and the moon.
    auto& stars = sparkles(scene, root, "Stars", {0.0f, 28.0f, -45.0f},
                           {
                               .maxParticles = 420,
                               .rateOverTime = 90.0f,
                               .startLifetime = {2.5f, 4.5f},
                               .startSpeed = {0.0f, 0.05f},
                               .startSize = {0.14f, 0.32f},
                               .startColor = {1.0f, 1.0f, 1.0f, 1.0f},
                               .startColor2 = {0.7f, 0.8f, 1.0f, 1.0f},
                               .endSize = 0.5f,
                               .shape = Shape::Box,
                               .boxSize = {140.0f, 56.0f, 1.0f},
                           });
    // The negative x in gravity makes the fireflies drift backwards, against the hero's run to the
    // right, so they seem to be left behind with the meadow. At most 12 * 4 = 48 live at once,
    // under the limit of 80.
    auto& flies = sparkles(scene, root, "Fireflies", {0.0f, 1.4f, -1.8f},
                           {
                               .maxParticles = 80,
                               .rateOverTime = 12.0f,
                               .startLifetime = {2.5f, 4.0f},
                               .startSpeed = {0.1f, 0.35f},
                               .startSize = {0.07f, 0.12f},
                               .startColor = {1.0f, 1.0f, 0.45f, 1.0f},
                               .startColor2 = {0.6f, 1.0f, 0.5f, 1.0f},
                               .endSize = 0.6f,
                               .gravity = {-1.2f, 0.05f, 0.0f},
                               .drag = 0.6f,
                               .shape = Shape::Box,
                               .boxSize = {20.0f, 2.4f, 4.0f},
                           });
    // These two take seconds to fill up from nothing, as their particles live for 2.5 seconds or
    // more. Dust and trail particles last under a second, so they are not listed.
    stage.prewarm = {&stars, &flies};

    // The hero runs to the right, turned a little towards the camera; his look comes with the record.
    Object& hero = scene.createObject("hero", &root);
    hero.transform().setEulerAngles({0.0f, 68.0f, 0.0f});
    hero.addComponent<engine::Animator>().setController(gameplay::heroAnimator());
    stage.hero = &hero;
    // Attached to the stage root and not to the hero, so the dust stays at ground level when he
    // hops. Gravity pulls it strongly backwards, and additive is off so that the grey puffs blend
    // over the scene instead of brightening it.
    auto& dust = sparkles(scene, root, "Dust", {-0.25f, 0.05f, 0.0f},
                          {
                              .maxParticles = 40,
                              .rateOverTime = 12.0f,
                              .startLifetime = {0.35f, 0.6f},
                              .startSpeed = {0.4f, 0.9f},
                              .startSize = {0.1f, 0.18f},
                              .startColor = {0.8f, 0.82f, 0.95f, 0.45f},
                              .startColor2 = {0.8f, 0.82f, 0.95f, 0.45f},
                              .endSize = 2.2f,
                              .gravity = {-6.0f, 0.5f, 0.0f},
                              .drag = 1.5f,
                              .shape = Shape::Cone,
                              .shapeRadius = 0.15f,
                              .coneAngle = 40.0f,
                              .additive = false,
                          });
    stage.dust = &dust;

    Object& spirit = scene.createObject("spirit", &root);
    // The scale is set on the parent object, and the trail created next is its child, so it
    // travels with the spirit.
    spirit.transform().setLocalScale(glm::vec3(0.6f));
    stage.spirit = &spirit;
    // Its colours come with the worn spirit.
    auto& trail = sparkles(scene, spirit, "Trail", {0.0f, 0.0f, 0.0f},
                           {
                               .maxParticles = 80,
                               .rateOverTime = 45.0f,
                               .startLifetime = {0.4f, 0.8f},
                               .startSpeed = {0.05f, 0.3f},
                               .startSize = {0.06f, 0.12f},
                               .endSize = 0.3f,
                               .shape = Shape::Sphere,
                               .shapeRadius = 0.2f,
                           });
    // The stage needs this pointer because the settings above leave out the start colours.
    stage.trail = &trail;
}

}  // namespace app
