// SPDX-License-Identifier: MIT
#include "gameplay/pickups/pickup_models.h"

#include <cmath>
#include <memory>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/models/mesh_builder.h"
#include "engine/models/model_parts.h"
#include "engine/render/color.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "gameplay/player/skin_model.h"

namespace gameplay {

namespace {

// Makes the pickup models in code: the mesh functions build shapes from coloured primitives, and
// the PickupModels functions hang them, with particle systems and an animator, under the parent
// object. The meshes and the caged character's controller are function-local statics, built on
// first use and shared by later instances, so changing one would change every pickup that uses it.
// Objects get fixed names, and pickups look some of them up by path, such as "Model/Lid", so a
// name here must change together with its lookup.
std::shared_ptr<engine::Mesh> chestBase() {
    static const std::shared_ptr<engine::Mesh> mesh = [] {
        engine::MeshBuilder b;
        b.color(engine::rgb(0x9a5a2c)).roundedBox({0, 0.26f, 0}, {1.0f, 0.52f, 0.7f}, 0.05f);
        b.color(engine::rgb(0xf2b630));
        // The bands are 0.54 high and 0.72 deep against the box's 0.52 and 0.7, so they stand out
        // by 0.01 on each side and share no face with the wood, which would flicker.
        for (float x : {-0.38f, 0.38f}) b.box({x, 0.26f, 0}, {0.08f, 0.54f, 0.72f});
        b.box({0, 0.5f, 0.36f}, {0.16f, 0.16f, 0.04f});  // the lock plate
        return b.build();
    }();
    return mesh;
}

// The mesh origin is the hinge, not the middle: the lid runs from z -0.01 to 0.71. The chest
// function places it at z -0.35, which makes that -0.36 to 0.36, just over the base's 0.35 on
// either side. Moving the mesh without moving that offset shifts the lid off the box.
std::shared_ptr<engine::Mesh> chestLid() {
    static const std::shared_ptr<engine::Mesh> mesh = [] {
        engine::MeshBuilder b;
        // Built about its back edge, so a turn about x opens it.
        b.color(engine::rgb(0xb06a34)).roundedBox({0, 0.12f, 0.35f}, {1.02f, 0.24f, 0.72f}, 0.08f);
        b.color(engine::rgb(0xf2b630));
        for (float x : {-0.38f, 0.38f}) b.box({x, 0.12f, 0.35f}, {0.08f, 0.26f, 0.74f});
        return b.build();
    }();
    return mesh;
}

std::shared_ptr<engine::Mesh> cageBars() {
    static const std::shared_ptr<engine::Mesh> mesh = [] {
        engine::MeshBuilder b;
        b.color(engine::rgb(0x6b4a2a)).cylinder({0, 0.06f, 0}, 0.62f, 0.12f, 20);
        b.color(engine::rgb(0x6b4a2a)).cylinder({0, 1.5f, 0}, 0.62f, 0.12f, 20);
        b.color(engine::rgb(0x8c8f99));
        // Ten bars stand 36 degrees apart, measured from +z because x takes the sine and z the
        // cosine. The 18 degree start puts the first bar at 18 and the last at 342, so a gap and
        // not a bar faces the front.
        for (int i = 0; i < 10; ++i) {
            const float a = glm::radians(36.0f * static_cast<float>(i) + 18.0f);
            // A bar 1.45 long centred at 0.78 runs from 0.055 to 1.505, so both ends are sunk into
            // the discs, which span 0 to 0.12 and 1.44 to 1.56.
            b.cylinder({0.58f * std::sin(a), 0.78f, 0.58f * std::cos(a)}, 0.04f, 1.45f, 6);
        }
        b.color(engine::rgb(0x6b4a2a)).cone({0, 1.56f, 0}, 0.66f, 0.3f, 20);
        b.color(engine::rgb(0xc9a13b)).sphere({0, 1.9f, 0}, 0.07f, 6, 8);
        return b.build();
    }();
    return mesh;
}

std::shared_ptr<engine::Mesh> pedestal() {
    static const std::shared_ptr<engine::Mesh> mesh = [] {
        engine::MeshBuilder b;
        b.color(engine::rgb(0xe8e2d0)).cylinder({0, 0.15f, 0}, 0.55f, 0.3f, 24);
        // This disc ends at 0.32 + 0.03 = 0.35, the height held in kStandTop, where the tried
        // skin's feet are placed; change both together.
        b.color(engine::rgb(0xc94f7c)).cylinder({0, 0.32f, 0}, 0.5f, 0.06f, 24);
        // The sign beside it: a post and a board with a play mark.
        b.color(engine::rgb(0x8a6038)).box({0.85f, 0.6f, 0}, {0.07f, 1.2f, 0.07f});
        b.color(engine::rgb(0xfaf4e4)).roundedBox({0.85f, 1.25f, 0.02f}, {0.7f, 0.45f, 0.06f}, 0.04f);
        // The sign is layered towards +z: the board's front is at 0.05, this plate's at 0.08, and
        // the mark is centred at 0.09, so each shows before the last.
        b.color(engine::rgb(0xe8413a)).roundedBox({0.85f, 1.25f, 0.06f}, {0.32f, 0.22f, 0.04f}, 0.04f);
        // A cone with three sides, turned by -90 about z, points to +x as a play triangle; the 0.3
        // scale flattens its depth. The transform applies until pop.
        b.color(engine::rgb(0xffffff))
            .pushTRS({0.86f, 1.25f, 0.09f}, {0, 0, -90}, {1.0f, 1.0f, 0.3f})
            .cone({0, 0, 0}, 0.07f, 0.11f, 3)
            .pop();
        return b.build();
    }();
    return mesh;
}

std::shared_ptr<engine::Mesh> orb() {
    static const std::shared_ptr<engine::Mesh> mesh = [] {
        engine::MeshBuilder b;
        b.color(engine::rgb(0x9fe8ff)).sphere({0, 0, 0}, 0.28f, 12, 18);
        b.color(engine::rgb(0xffffff));
        // The sign mirrors the offset, the tilt and the inner shift together: 1 gives a wing at x
        // 0.3 tilted by -35, -1 one at x -0.3 tilted by 35. The scale squeezes the 0.2 sphere to a
        // half height of 0.07 and a half depth of 0.06.
        for (float side : {-1.0f, 1.0f})
            b.pushTRS({side * 0.3f, 0.05f, 0}, {0, 0, side * -35.0f}, {1.0f, 0.35f, 0.3f})
                .sphere({side * 0.12f, 0, 0}, 0.2f, 8, 10)
                .pop();
        return b.build();
    }();
    return mesh;
}

/// The caged character: it sways sadly, and cheers with jumps once freed ("Rescue").
std::shared_ptr<const engine::AnimatorController> cagedAnimator() {
    static const std::shared_ptr<const engine::AnimatorController> shared = [] {
        using engine::Channel;
        using engine::Interpolation;
        // In both clips the last key of a track repeats its first, so the loop closes without a
        // jump.
        engine::AnimationClip sad("Sad", 2.6f, true);
        sad.track("Model/Body", Channel::Rotation,
                  {{0.0f, {0, 0, -3}}, {1.3f, {0, 0, 3}}, {2.6f, {0, 0, -3}}}, Interpolation::Smooth, true);
        sad.track("Model/Head", Channel::Rotation,
                  {{0.0f, {12, 0, 0}}, {1.3f, {16, 0, 4}}, {2.6f, {12, 0, 0}}}, Interpolation::Smooth, true);
        // Two equal keys hold the arm still, which gives the blend into the cheer's raised arm a
        // definite pose to start from.
        sad.track("Model/ArmL", Channel::Rotation, {{0.0f, {0, 0, -10}}, {2.6f, {0, 0, -10}}},
                  Interpolation::Smooth, true);
        sad.track("Model/ArmR", Channel::Rotation, {{0.0f, {0, 0, 10}}, {2.6f, {0, 0, 10}}},
                  Interpolation::Smooth, true);
        engine::AnimationClip cheer("Rescue", 0.6f, true);
        cheer.track("Model", Channel::Position, {{0.0f, {0, 0, 0}}, {0.3f, {0, 0.45f, 0}}, {0.6f, {0, 0, 0}}},
                    Interpolation::Smooth, false);
        cheer.track("Model/ArmL", Channel::Rotation,
                    {{0.0f, {0, 0, -150}}, {0.3f, {0, 0, -120}}, {0.6f, {0, 0, -150}}}, Interpolation::Smooth,
                    true);
        cheer.track("Model/ArmR", Channel::Rotation,
                    {{0.0f, {0, 0, 150}}, {0.3f, {0, 0, 120}}, {0.6f, {0, 0, 150}}}, Interpolation::Smooth,
                    true);
        cheer.track("Model/Head", Channel::Rotation, {{0.0f, {-10, 0, 0}}, {0.6f, {-10, 0, 0}}},
                    Interpolation::Smooth, true);
        auto c = std::make_shared<engine::AnimatorController>();
        // "Rescue" names the parameter, the state and the clip alike; Cage::Rescue sets the
        // parameter, so that string must match.
        c->addParameter("Rescue", engine::ParameterType::Bool);
        c->addState("Sad", sad);
        c->addState("Rescue", cheer);
        // No transition leads back, so the cheer repeats until the character is hidden. With a 0.6
        // s clip and 2 s of cheering that is a little over three jumps.
        c->addTransition("Sad", "Rescue").when("Rescue").blend(0.15f);
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return shared;
}

// Gives an effect its own child object, so it can sit at its own height and does not depend on the
// bars or the character staying active.
engine::ParticleSystem& burst(engine::Scene& scene, engine::Object& parent, const char* name,
                              const glm::vec3& at, const engine::ParticleSettings& s) {
    engine::Object& o = scene.createObject(name, &parent);
    o.transform().setLocalPosition(at);
    return o.addComponent<engine::ParticleSystem>(s);
}

}  // namespace

engine::Object& PickupModels::chest(engine::Scene& scene, engine::Object& parent) {
    engine::Object& model = scene.createObject("Model", &parent);
    engine::ModelParts::part(scene, model, "Base", {0, 0, 0}, chestBase());
    // Placed at the back edge of the base, near its top, so that turning this part swings the lid
    // about that edge.
    engine::ModelParts::part(scene, model, "Lid", {0, 0.5f, -0.35f}, chestLid());
    engine::Object& glow = scene.createObject("Glow", &model);
    glow.transform().setLocalPosition({0, 0.55f, 0});
    // Designated initialisers must follow the order in which ParticleSettings declares its
    // members; those left out keep their defaults.
    glow.addComponent<engine::ParticleSystem>(engine::ParticleSettings{
        .rateOverTime = 18.0f,
        .startLifetime = {0.5f, 0.9f},
        .startSpeed = {0.8f, 1.6f},
        .startSize = {0.06f, 0.12f},
        .startColor = engine::rgb(0xffe066),
        .startColor2 = engine::rgb(0xfff4c2),
        .endSize = 0.4f,
        .shapeRadius = 0.3f,
        .coneAngle = 20.0f,
    });
    // Off at first because the chest starts shut; ChestAds::setLid switches it together with the
    // lid.
    glow.setActive(false);
    return model;
}

// Hands back raw pointers to objects that live in the scene; Cage::onCreate stores them in weak
// references at once.
PickupModels::Cage PickupModels::cage(engine::Scene& scene, engine::Object& parent, int id) {
    Cage out;
    engine::Object& character = scene.createObject("Character", &parent);
    // Lifts the feet onto the floor disc, whose top is at 0.12.
    character.transform().setLocalPosition({0, 0.12f, 0});
    character.transform().setLocalEulerAngles({0, 20.0f, 0});
    SkinModel::buildLook(scene, character, id);
    auto& animator = character.addComponent<engine::Animator>();
    animator.setController(cagedAnimator());
    out.animator = &animator;
    // The bars are a sibling of the character, so hiding them leaves the character standing there
    // to cheer.
    engine::Object& bars = scene.createObject("cageObj", &parent);
    engine::ModelParts::part(scene, bars, "Bars", {0, 0, 0}, cageBars());
    out.bars = &bars;
    // Stays silent until Cage::TakeDame plays it, then emits once for 0.15 s at 400 a second,
    // about 60 particles, which fits the limit of 80. Its two colours repeat those of the bars and
    // the wood in cageBars.
    out.breakFx = &burst(scene, parent, "destroyCageParticle", {0, 0.9f, 0},
                         engine::ParticleSettings{
                             .maxParticles = 80,
                             .playOnAwake = false,
                             .looping = false,
                             .duration = 0.15f,
                             .rateOverTime = 400.0f,
                             .startLifetime = {0.5f, 0.9f},
                             .startSpeed = {2.0f, 4.5f},
                             .startSize = {0.08f, 0.16f},
                             .startColor = engine::rgb(0x8c8f99),
                             .startColor2 = engine::rgb(0x6b4a2a),
                             .endSize = 0.6f,
                             .gravity = {0, -9.0f, 0},
                             .shape = engine::ParticleSettings::Shape::Sphere,
                             .shapeRadius = 0.5f,
                             .additive = false,
                         });
    // Also played on demand: 0.4 s at 260 a second gives about 104 particles, under the limit of
    // 120. Raising the rate or the duration means raising the limit too.
    out.teleFx = &burst(scene, parent, "TeleParticle", {0, 0.2f, 0},
                        engine::ParticleSettings{
                            .maxParticles = 120,
                            .playOnAwake = false,
                            .looping = false,
                            .duration = 0.4f,
                            .rateOverTime = 260.0f,
                            .startLifetime = {0.6f, 1.1f},
                            .startSpeed = {2.5f, 4.5f},
                            .startSize = {0.08f, 0.18f},
                            .startColor = engine::rgb(0x8fe3ff),
                            .startColor2 = engine::rgb(0xfff7b0),
                            .endSize = 0.2f,
                            .shapeRadius = 0.4f,
                            .coneAngle = 8.0f,
                        });
    return out;
}

// Builds the pedestal and sign alone; TrySkinIngame::setUp adds the figure once it has chosen a
// skin.
engine::Object& PickupModels::trialStand(engine::Scene& scene, engine::Object& parent) {
    engine::Object& model = scene.createObject("Stand", &parent);
    engine::ModelParts::part(scene, model, "Pedestal", {0, 0, 0}, pedestal());
    return model;
}

engine::Object& PickupModels::wingOrb(engine::Scene& scene, engine::Object& parent) {
    engine::Object& model = scene.createObject("Model", &parent);
    engine::ModelParts::part(scene, model, "Orb", {0, 0, 0}, orb(),
                             engine::ModelParts::glowing({0.6f, 1.2f, 1.6f}));
    // The sparkle sits on the model itself, so hiding "Model" in CollectDoubleJump::ShowCanvash
    // takes the orb and its sparkle away together.
    model.addComponent<engine::ParticleSystem>(engine::ParticleSettings{
        .rateOverTime = 16.0f,
        .startLifetime = {0.5f, 0.9f},
        .startSpeed = {0.3f, 0.8f},
        .startSize = {0.05f, 0.1f},
        .startColor = engine::rgb(0x9fe8ff),
        .startColor2 = engine::rgb(0xffffff),
        .shape = engine::ParticleSettings::Shape::Sphere,
        .shapeRadius = 0.3f,
    });
    return model;
}

}  // namespace gameplay
