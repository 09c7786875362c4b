// SPDX-License-Identifier: MIT
#include "enemies/bosses/boss_parts.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string_view>

#include "enemies/base/enemy_base.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/models/mesh_builder.h"
#include "engine/models/model_parts.h"
#include "engine/physics/physics_world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween_manager.h"
#include "gameplay/layers/layers.h"

namespace enemies {

// Builds the effects and animation graphs the bosses have in common, and answers questions about
// their arena and object tree. The functions keep no state between calls except the streak's mesh,
// which is built once and shared. The trail and the streak are created hidden: showStreak reveals
// the streak for a set time, while BossPattern's Charge and EndCharge switch the effectGore trail
// on and off. Timed changes run as tweens linked to the object they move, so nothing has to be
// called each frame.
engine::Object& BossParts::point(engine::Scene& scene, engine::Object& parent, const char* name,
                                 const glm::vec3& at) {
    engine::Object& o = scene.createObject(name, &parent);
    o.transform().setLocalPosition(at);
    return o;
}

// Casts one ray straight up that only Ground can stop. Without a physics world there is nothing to
// hit, and the sky counts as open.
bool BossParts::openSky(const engine::Engine& engine, const glm::vec3& foot, float height) {
    const auto* physics = engine.system<engine::PhysicsWorld>();
    if (!physics) return true;
    engine::RaycastHit hit;
    // From a hair over the floor, which the ray would otherwise start inside.
    constexpr float kOverFloor = 0.1f;
    // The ray keeps its full length from the raised start: a foot at y 0 with height 10 is checked
    // from 0.1 to 10.1.
    return !physics->raycast(foot + glm::vec3(0.0f, kOverFloor, 0.0f), {0.0f, 1.0f, 0.0f}, hit, height,
                             gameplay::Layers::mask({gameplay::Layers::Ground}));
}

// Searches depth first, starting with the root itself, so of several objects with the same name
// the first one met on the way down wins. Names are compared by their text, not by pointer.
engine::Object* BossParts::find(engine::Object& root, const char* name) {
    if (root.name() == std::string_view(name)) return &root;
    for (engine::Transform* ch : root.transform().children())
        if (engine::Object* o = find(ch->object(), name)) return o;
    return nullptr;
}

engine::Object& BossParts::goreTrail(engine::Scene& scene, engine::Object& parent, const glm::vec3& at,
                                     const glm::vec4& color) {
    engine::Object& o = scene.createObject("effectGore", &parent);
    o.transform().setLocalPosition(at);
    // At 70 particles a second living at most 0.9 s, about 63 are alive at once, well under the
    // cap of 120. Raising the rate or the lifetime eats into that margin.
    o.addComponent<engine::ParticleSystem>(engine::ParticleSettings{
        .maxParticles = 120,
        .playOnAwake = false,
        .rateOverTime = 70.0f,
        .startLifetime = {0.4f, 0.9f},
        .startSpeed = {1.0f, 3.0f},
        .startSize = {0.2f, 0.5f},
        .startColor = color,
        .startColor2 = {0.45f, 0.7f, 0.3f, 0.9f},
        .endSize = 1.6f,
        .gravity = {0, -2.0f, 0},
        .drag = 1.5f,
        .shape = engine::ParticleSettings::Shape::Sphere,
        .shapeRadius = 0.6f,
        .additive = false,
    });
    o.setActive(false);
    return o;
}

engine::Object& BossParts::groundStreak(engine::Scene& scene, engine::Object& parent, float from) {
    // Built on the first call and shared by every later streak, so its shape can't differ per
    // boss; length and width come from the object's scale.
    static const std::shared_ptr<engine::Mesh> mesh = [] {
        engine::MeshBuilder b;
        b.outline(false);
        // Unit length along +z, in chevrons pointing the way of the run.
        b.color({1.0f, 0.25f, 0.15f, 1.0f}).box({0, 0, 0.5f}, {0.9f, 0.04f, 1.0f});
        return b.build();
    }();
    engine::Object& o = scene.createObject("chargeWarning", &parent);
    // Raised by 0.03 because the box reaches 0.02 below its centre: its underside then sits 0.01
    // above the parent's origin and doesn't flicker against a floor there.
    o.transform().setLocalPosition({0, 0.03f, from});
    engine::Object& strip = engine::ModelParts::part(scene, o, "Streak", {0, 0, 0}, mesh,
                                                     engine::ModelParts::glowing({2.5f, 0.5f, 0.3f}));
    strip.getComponent<engine::MeshRenderer>()->castShadows = false;
    o.setActive(false);
    return o;
}

void BossParts::showStreak(engine::Object* streak, float length, float seconds) {
    if (!streak) return;
    // The floor of 0.1 keeps a zero or negative length from flattening or flipping the strip.
    streak->transform().setLocalScale({1.0f, 1.0f, std::max(0.1f, length)});
    streak->setActive(true);
    auto* tweens = engine::TweenManager::current();
    if (!tweens) return;
    // Linked to the streak, the tween ends with it; a capture of the pointer alone stays in
    // std::function's own storage (nothing allocated per charge).
    tweens
        ->value(
            0.0f, 1.0f, seconds,
            [streak](float t) {
                // Pulses three times, widening as the run nears; its length stays.
                const float len = streak->transform().localScale().z;
                // 18.85 is about three full turns in radians, hence the three pulses. The width
                // scale starts at 0.7 and ends near 1.2, as the sine is back at 0 by then.
                streak->transform().setLocalScale({0.7f + 0.5f * t + 0.2f * std::sin(t * 18.85f), 1.0f, len});
            })
        .onComplete([streak] { streak->setActive(false); })
        .linkTo(*streak);
}

// Each step is computed from the facing and position taken at the start, so no error builds up: at
// t 0.5 the body is tipped 40 degrees and 0.15 lower. OutBack overshoots before settling, so it
// briefly leans past 80 degrees.
void BossParts::collapse(EnemyBase& boss) {
    auto* tweens = engine::TweenManager::current();
    if (!tweens) return;
    engine::WeakRef<engine::Object> self(&boss.object());
    const glm::quat facing = boss.transform().localRotation();
    const glm::vec3 at = boss.transform().position();
    tweens
        ->value(0.0f, 1.0f, 0.8f,
                [self, facing, at](float t) {
                    if (engine::Object* o = self.get()) {
                        // The tilt is multiplied on the right of the facing, so it turns about the
                        // boss's own x axis whichever way it looks.
                        o->transform().setLocalRotation(
                            facing * glm::angleAxis(glm::radians(80.0f * t), glm::vec3(1, 0, 0)));
                        o->transform().setPosition(at + glm::vec3(0, -0.3f * t, 0));
                    }
                })
        .ease(engine::Ease::OutBack)
        .linkTo(boss.object());
}

// Skill numbers start at 1 because 0 means back to Idle: the clip at index 0 becomes "Skill1".
// Rotate is entered from Idle alone, so "Skill" has to be back at 0 before "IsRotate" can show.
std::shared_ptr<const engine::AnimatorController> BossParts::skillAnimator(
    engine::AnimationClip idle, std::vector<engine::AnimationClip> skills, engine::AnimationClip rotate,
    std::optional<engine::AnimationClip> death) {
    auto c = std::make_shared<engine::AnimatorController>();
    c->addParameter("Skill", engine::ParameterType::Int);
    c->addParameter("IsRotate", engine::ParameterType::Bool);
    if (death) c->addParameter("Death", engine::ParameterType::Trigger);
    c->addState("Idle", std::move(idle));
    for (std::size_t i = 0; i < skills.size(); ++i)
        c->addState("Skill" + std::to_string(i + 1), std::move(skills[i]));
    c->addState("Rotate", std::move(rotate));
    // Moving the clip out leaves the optional itself engaged, so the test of `death` further down
    // still holds.
    if (death) c->addState("Death", std::move(*death));
    using Op = engine::Condition::Op;
    for (std::size_t i = 1; i <= skills.size(); ++i) {
        const std::string state = "Skill" + std::to_string(i);
        // Coming from any state, one skill can blend straight into another without passing through
        // Idle.
        c->addAnyTransition(state).when("Skill", Op::Equals, static_cast<float>(i)).blend(0.1f);
        c->addTransition(state, "Idle").when("Skill", Op::Equals, 0).blend(0.15f);
    }
    c->addTransition("Idle", "Rotate").when("IsRotate").blend(0.1f);
    c->addTransition("Rotate", "Idle").whenNot("IsRotate").blend(0.15f);
    if (death) c->addAnyTransition("Death").when("Death").blend(0.1f);
    return c;
}

}  // namespace enemies
