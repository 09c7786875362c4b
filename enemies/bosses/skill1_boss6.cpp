// SPDX-License-Identifier: MIT
#include "enemies/bosses/skill1_boss6.h"

#include <cmath>
#include <memory>

#include "enemies/bosses/boss6.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/models/mesh_builder.h"
#include "engine/models/model_parts.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween_manager.h"
#include "gameplay/layers/layers.h"
#include "toolkit/audio/audio_manager.h"

namespace enemies {

namespace {

// Builds a drifting crystal mine and runs it from activation to blast. Build leaves the mine
// inactive; switching it on calls onEnable, which starts Run. Run lets Wander chain moves between
// random points, lights the fuse, opens the hit zone for a moment and finally switches the mine
// off, ready to be used again. Two fields link the steps: canMove lets Wander go on, and fuse_
// tells onUpdate when to pulse the icon.
std::shared_ptr<engine::Mesh> mineCrystalMesh() {
    engine::MeshBuilder b;
    // A faceted gem (an octahedron) in a cage of four small shards.
    b.color({0.55f, 0.95f, 1.0f, 1.0f}).sphere({0, 0, 0}, 0.3f, 2, 4);
    b.color({0.3f, 0.45f, 1.0f, 1.0f});
    for (int i = 0; i < 4; ++i)
        b.pushTRS({0, 0, 0}, {0, 0, 45.0f + 90.0f * i}).cone({0, 0.26f, 0}, 0.08f, 0.22f, 4).pop();
    return b.build();
}

// At radius 0.42 this shell encloses the gem, whose radius is 0.3.
std::shared_ptr<engine::Mesh> mineFuseMesh() {
    engine::MeshBuilder b;
    b.outline(false);
    b.color({1.0f, 0.3f, 0.2f, 1.0f}).sphere({0, 0, 0}, 0.42f, 6, 10);
    return b.build();
}

// Drawn with the radius of the hit zone, so the flash shows exactly how far the blast reaches.
std::shared_ptr<engine::Mesh> mineBlastMesh() {
    engine::MeshBuilder b;
    b.outline(false);
    b.color({1.0f, 0.6f, 0.9f, 1.0f}).sphere({0, 0, 0}, Skill1Boss6::kBlastRadius, 8, 14);
    return b.build();
}

}  // namespace

Skill1Boss6& Skill1Boss6::Build(engine::Scene& scene, engine::Object& parent, const char* name) {
    // The three meshes are built on the first call and shared by the mines made after it.
    static const std::shared_ptr<engine::Mesh> crystal = mineCrystalMesh();
    static const std::shared_ptr<engine::Mesh> fuse = mineFuseMesh();
    static const std::shared_ptr<engine::Mesh> blast = mineBlastMesh();
    engine::Object& mine = scene.createObject(name, &parent);
    auto& m = mine.addComponent<Skill1Boss6>();
    // It floats a little over its point, so that a mine sent down to the floor (y 1 in the arena)
    // rests on it rather than half in it; its blast is centred on what is seen.
    const glm::vec3 lift(0, kLift, 0);
    // Crystal and explosion hang on separate children, so Run can hide one while the other shows.
    // The pulse scales the icon and the fuse shell inside it, but not the hit zone, which is on
    // the mine itself.
    engine::Object& icon = scene.createObject("icon", &mine);
    icon.transform().setLocalPosition(lift);
    engine::ModelParts::part(scene, icon, "Crystal", {0, 0, 0}, crystal,
                             engine::ModelParts::glowing({0.6f, 1.6f, 2.6f}));
    engine::Object& ring = engine::ModelParts::part(scene, icon, "Fuse", {0, 0, 0}, fuse,
                                                    engine::ModelParts::glowing({2.6f, 0.6f, 0.4f}));
    ring.getComponent<engine::MeshRenderer>()->castShadows = false;
    ring.setActive(false);
    m.icon = &icon;
    m.fuseRing = &ring;
    engine::Object& boom = scene.createObject("explosions", &mine);
    boom.transform().setLocalPosition(lift);
    engine::Object& flash = engine::ModelParts::part(scene, boom, "Flash", {0, 0, 0}, blast,
                                                     engine::ModelParts::glowing({2.8f, 1.4f, 2.6f}));
    flash.getComponent<engine::MeshRenderer>()->castShadows = false;
    // One short burst: 300 a second for 0.1 s makes about 30 particles, below the limit of 40.
    boom.addComponent<engine::ParticleSystem>(engine::ParticleSettings{
        .maxParticles = 40,
        .playOnAwake = true,
        .looping = false,
        .duration = 0.1f,
        .rateOverTime = 300.0f,
        .startLifetime = {0.3f, 0.6f},
        .startSpeed = {2.0f, 5.0f},
        .startSize = {0.15f, 0.35f},
        .startColor = {1.0f, 0.7f, 1.0f, 1.0f},
        .startColor2 = {0.5f, 0.9f, 1.0f, 1.0f},
        .endSize = 0.2f,
        .drag = 3.0f,
        .shape = engine::ParticleSettings::Shape::Sphere,
        .shapeRadius = 0.3f,
    });
    boom.setActive(false);
    m.explosions = &boom;
    // The blast's hit zone: a trigger on the enemy-shot layer, on a body of its own so that
    // switching it on meets a hero already standing there.
    mine.setTag("Spike");
    mine.setLayer(gameplay::Layers::EnemyBullet);
    engine::RigidBody::Settings body;
    body.kinematic = true;
    body.useGravity = false;
    mine.addComponent<engine::RigidBody>(body);
    auto& zone = mine.addComponent<engine::CircleCollider>(kBlastRadius);
    // Raised like the icon and the flash; a change to the lift must reach all three.
    zone.setCenter(lift);
    zone.setTrigger(true);
    // Stays off while the mine drifts, so touching it before the blast does no harm.
    zone.setEnabled(false);
    m.collider = &zone;
    mine.setActive(false);
    return m;
}

// Each activation plays a whole cycle. The fuse is put out first, in case the mine was switched
// off in the middle of the last one.
void Skill1Boss6::onEnable() {
    fuse_ = -1.0f;
    startRoutine(Run());
}

void Skill1Boss6::onUpdate(float dt) {
    // Negative means unlit; from 0 upwards it is the number of seconds since Run lit the fuse.
    if (fuse_ < 0.0f) return;
    fuse_ += dt;
    engine::Object* i = icon.get();
    if (!i) return;
    // The fuse pulses faster and faster as the burst nears: the mine's wind-up.
    const float t = fuse_ / kFuse;
    // The factor grows from 8 to 30 over the fuse's time, so the beats crowd together towards the
    // end.
    const float beat = std::sin(fuse_ * (8.0f + 22.0f * t));
    // The icon swells as it beats: around 1.0 when lit, and between 1.13 and 1.37 at the moment of
    // the blast.
    i->transform().setLocalScale(glm::vec3(1.0f + 0.12f * beat + 0.25f * t));
}

// Picks a point, moves there and calls itself again on arrival. Clearing canMove doesn't cut a
// move short: the mine finishes the one under way and the next call returns at once.
void Skill1Boss6::Wander() {
    if (!canMove) return;
    auto* tweens = engine::TweenManager::current();
    if (!tweens) return;
    // With an owner the points come from the boss's draws, otherwise from the engine's shared
    // series.
    Boss6* boss = owner.get();
    engine::Random& random = boss ? boss->Draws() : engine().random();
    // Whole-number coordinates, with both limits included.
    target = glm::vec3(static_cast<float>(random.intInclusive(kMinX, kMaxX)),
                       static_cast<float>(random.intInclusive(kMinY, kMaxY)), 0.0f);
    // The callback uses `this`, so the tween is linked to the component.
    tweens->move(object(), target, kMoveSeconds).onComplete([this] { Wander(); }).linkTo(*this);
}

engine::Routine Skill1Boss6::Run() {
    // The last cycle ended with the icon hidden and swollen, so both are put right before the mine
    // is seen again.
    if (engine::Object* i = icon.get()) {
        i->setActive(true);
        i->transform().setLocalScale(glm::vec3(1.0f));
    }
    if (engine::Object* f = fuseRing.get()) f->setActive(false);
    // Must be set before the call below, since Wander does nothing while it is false.
    canMove = true;
    Wander();
    co_await engine::wait(kWander);
    canMove = false;
    // From here onUpdate starts the pulse; Run itself just waits.
    fuse_ = 0.0f;
    if (engine::Object* f = fuseRing.get()) f->setActive(true);
    co_await engine::wait(kFuse);
    // Puts the fuse out before the icon is hidden, which stops the pulse.
    fuse_ = -1.0f;
    if (engine::Object* ic = icon.get()) ic->setActive(false);
    if (auto* audio = toolkit::AudioManager::Instance()) audio->Shot("bulletBoss6");
    if (engine::Object* e = explosions.get()) e->setActive(true);
    // The zone is open for kBlast alone, while the flash and particles stay for a further kAfter:
    // the end of the explosion is seen but no longer hurts.
    if (engine::Collider* c = collider.get()) c->setEnabled(true);
    ++blasts;
    co_await engine::wait(kBlast);
    if (engine::Collider* c = collider.get()) c->setEnabled(false);
    co_await engine::wait(kAfter);
    if (engine::Object* e = explosions.get()) e->setActive(false);
    // Comes last, with the explosion already off, so that the next activation runs onEnable and
    // begins without a leftover flash.
    object().setActive(false);
}

}  // namespace enemies
