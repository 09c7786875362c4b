// SPDX-License-Identifier: MIT
#include "enemies/bosses/boss6.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "enemies/base/enemy_parts.h"
#include "enemies/bosses/boss6_model.h"
#include "enemies/bosses/skill1_boss6.h"
#include "enemies/bosses/spaw_boss6.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/models/mesh_builder.h"
#include "engine/models/model_parts.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/color.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween_manager.h"
#include "gameplay/camera/camera_shake.h"
#include "gameplay/layers/layers.h"
#include "gameplay/player/player.h"
#include "toolkit/content/content_mgr.h"

namespace enemies {

namespace {

// Builds the sixth boss in onCreate and runs its four attacks as coroutines. onCreate makes the
// marks, hit zones and mines once and keeps weak references to them; the attacks move these pieces
// and switch them on and off, while rain shards come from ContentMgr. Skill picks the coroutine
// for a number, and each coroutine calls StratSKill as its last step. Waits split the attacks into
// steps, so references are looked up again after a wait, because an object may have gone
// meanwhile. The animator is driven alongside through SetSkill and the "Ready" flag, and the waits
// are matched to the clip lengths in Boss6Model::animator.
constexpr const char* kMineNames[Boss6::kMines] = {"mine0", "mine1", "mine2", "mine3"};

/// A floor strip of red chevrons `width` wide, centred on its object: a warning mark.
std::shared_ptr<engine::Mesh> wardenMarkMesh(float width) {
    // The bright tiles sit slightly above the slab so that they are not buried in it. They start
    // 0.35 in from the left edge and step by 0.7: a mark 2.8 wide gets four, at -1.05, -0.35, 0.35
    // and 1.05, and one 6.0 wide gets eight.
    engine::MeshBuilder b;
    b.outline(false);
    b.color({1.0f, 0.25f, 0.3f, 1.0f}).box({0, 0.03f, 0}, {width, 0.04f, 1.2f});
    b.color({1.0f, 0.7f, 0.8f, 1.0f});
    for (float x = -width * 0.5f + 0.35f; x < width * 0.5f - 0.2f; x += 0.7f)
        b.pushTRS({x, 0.06f, 0}, {0, 45, 0}).box({0, 0, 0}, {0.22f, 0.03f, 0.22f}).pop();
    return b.build();
}

std::shared_ptr<engine::Mesh> wardenBurstMesh(float width) {
    engine::MeshBuilder b;
    // Crystals bursting from the floor, tallest in the middle of the mark.
    const int n = 7;
    for (int i = 0; i < n; ++i) {
        // t runs from 0 to 1 across the mark. The height peaks at t = 0.5 with 2.3 and falls to
        // 1.1 at both ends; the roll goes from 15 to -15 degrees, so the outer crystals lean
        // outwards.
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        const float x = -width * 0.5f + 0.2f + t * (width - 0.4f);
        const float h = 1.1f + 1.2f * (1.0f - std::abs(t - 0.5f) * 2.0f);
        b.color(i % 2 ? engine::rgb(0x8f9cff) : engine::rgb(0xd2a6ff))
            .pushTRS({x, 0, (i % 3 - 1) * 0.2f}, {0, 0, (t - 0.5f) * -30.0f})
            .cone({0, 0, 0}, 0.24f, h, 5)
            .pop();
    }
    return b.build();
}

// Six thin shards stacked from y = -1.15 to 1.1 about the mesh's own middle, each turned 35
// degrees further than the one before. onCreate therefore hangs it at y = 1.6 in a zone, not on
// the floor.
std::shared_ptr<engine::Mesh> wardenWhirlMesh() {
    engine::MeshBuilder b;
    b.outline(false);
    for (int i = 0; i < 6; ++i)
        b.color(i % 2 ? engine::rgb(0xbff6ff) : engine::rgb(0xf0c8ff))
            .pushTRS({0.25f * static_cast<float>(i % 3 - 1), 0.45f * static_cast<float>(i - 3) + 0.2f, 0},
                     {0, 0, 70.0f + 35.0f * static_cast<float>(i)})
            .cone({0, 0, 0}, 0.12f, 0.8f, 4)
            .pop();
    return b.build();
}

/// A kinematic trigger `size` big on the enemy-shot layer, tagged "Spike": the hero's contact
/// check takes a heart, hero bullets pass it.
engine::BoxCollider& wardenHitZone(engine::Object& o, const glm::vec3& size, const glm::vec3& centre) {
    o.setTag("Spike");
    o.setLayer(gameplay::Layers::EnemyBullet);
    // Kinematic and without gravity, so the zone stays where its transform is put instead of
    // falling.
    engine::RigidBody::Settings body;
    body.kinematic = true;
    body.useGravity = false;
    o.addComponent<engine::RigidBody>(body);
    auto& box = o.addComponent<engine::BoxCollider>(size);
    // The centre is raised by half the height at both uses, so that an object placed on the floor
    // has a box standing on it: a height of 3.2 with centre 1.6 covers 0 to 3.2.
    box.setCenter(centre);
    box.setTrigger(true);
    return box;
}

}  // namespace

// The order matters: the body is built first, because the collider fetched below is looked up on
// this object, and the object is put to sleep last, once the entrance has been given all it needs.
void Boss6::onCreate() {
    engine::Scene& scene = object().scene();
    engine::Object& model = Boss6Model::build(scene, object());
    BuildBody({Boss6Model::kWidth, Boss6Model::kHeight, 1.6f}, Boss6Model::animator(), "Prismwarden");
    EnemyParts::aimMarker(scene, *this, {0.0f, 2.45f, 0.8f});
    EnemyParts::dissolve(scene, *this, model, {0.0f, 2.2f, 0.0f});
    bodyCollider = object().getComponent<engine::BoxCollider>();

    // The spin: two crystal storms beside its body, and a ring on the floor under them.
    static const std::shared_ptr<engine::Mesh> ring = wardenMarkMesh(2.0f * kSpinReach);
    // The mark, the burst and the hit zone all take their width from kSlamHalfWidth, so what is
    // shown and what hurts stay the same size. The meshes are static: built on first use and
    // shared by later bosses.
    static const std::shared_ptr<engine::Mesh> slamMark = wardenMarkMesh(2.0f * kSlamHalfWidth);
    static const std::shared_ptr<engine::Mesh> slamBurst = wardenBurstMesh(2.0f * kSlamHalfWidth);
    static const std::shared_ptr<engine::Mesh> whirl = wardenWhirlMesh();
    // A storm starts 0.3 inside the body's side, leaving no gap to stand in, and ends at
    // kSpinReach. For a body 3.0 wide, inner is 1.2, the zone is 1.8 wide and centred at 2.1, so
    // it covers 1.2 to 3.0.
    const float inner = Boss6Model::kWidth * 0.5f - 0.3f;
    const float zoneWidth = kSpinReach - inner;
    for (float side : {-1.0f, 1.0f}) {
        engine::Object& zone =
            scene.createObject(side < 0 ? "colliderSkill4L" : "colliderSkill4R", &object());
        zone.transform().setLocalPosition({side * (inner + zoneWidth * 0.5f), 0, 0});
        wardenHitZone(zone, {zoneWidth, 3.2f, 1.2f}, {0, 1.6f, 0});
        // At 180 a second and at most 0.7 s of life, about 126 particles are alive at once, below
        // the cap of 200. Raising the rate or the lifetime needs a higher cap.
        zone.addComponent<engine::ParticleSystem>(engine::ParticleSettings{
            .maxParticles = 200,
            .rateOverTime = 180.0f,
            .startLifetime = {0.35f, 0.7f},
            .startSpeed = {1.5f, 3.5f},
            .startSize = {0.25f, 0.55f},
            .startColor = {1.2f, 2.2f, 3.0f, 1.0f},
            .startColor2 = {2.6f, 1.0f, 2.6f, 1.0f},
            .endSize = 0.5f,
            .drag = 1.0f,
            .simulationSpace = engine::ParticleSettings::Space::Local,
            .shape = engine::ParticleSettings::Shape::Box,
            .boxSize = {zoneWidth, 3.0f, 0.8f},
        });
        // Shards flung out in the storm, as if caught mid-spin.
        engine::Object& shards = engine::ModelParts::part(scene, zone, "Shards", {0, 1.6f, 0.3f}, whirl,
                                                          engine::ModelParts::glowing({1.4f, 2.0f, 3.0f}));
        shards.getComponent<engine::MeshRenderer>()->castShadows = false;
        zone.setActive(false);
        // Kept in two lists: colliderSkill4 is what SetZones switches, and collider is the
        // inherited list that also receives the slam's burst.
        colliderSkill4.emplace_back(&zone);
        collider.emplace_back(&zone);
    }
    // A child of the boss, unlike the slam's mark, so that it stays under the body.
    engine::Object& spinRing = scene.createObject("waringSkill4", &object());
    engine::ModelParts::part(scene, spinRing, "Ring", {0, 0, 0}, ring,
                             engine::ModelParts::glowing({2.6f, 0.5f, 0.7f}))
        .getComponent<engine::MeshRenderer>()
        ->castShadows = false;
    spinRing.setActive(false);
    waringSkill4 = &spinRing;

    // The arena's pieces stay where they are whatever the body does.
    engine::Object& arena = scene.createObject("arenaBoss6");
    engine::Object& mark = scene.createObject("waringSkill3", &arena);
    engine::ModelParts::part(scene, mark, "Mark", {0, 0, 0}, slamMark,
                             engine::ModelParts::glowing({2.8f, 0.5f, 0.6f}))
        .getComponent<engine::MeshRenderer>()
        ->castShadows = false;
    mark.setActive(false);
    waringSkill3 = &mark;
    // Crystals and hit zone share one object, so activating it shows and arms both together.
    // Skill3 disarms the box earlier than it hides the crystals.
    engine::Object& burst = scene.createObject("hitSkill3", &arena);
    wardenHitZone(burst, {2.0f * kSlamHalfWidth, 2.6f, 1.2f}, {0, 1.3f, 0});
    engine::ModelParts::part(scene, burst, "Crystals", {0, 0, 0}, slamBurst,
                             engine::ModelParts::glowing({1.0f, 1.3f, 2.4f}));
    burst.setActive(false);
    hitSkill3 = &burst;
    collider.emplace_back(&burst);
    for (const char* name : kMineNames) {
        Skill1Boss6& mine = Skill1Boss6::Build(scene, arena, name);
        mine.owner = this;
        // Skill1 launches the mines in the order they are added here.
        skill1Boss4.emplace_back(&mine);
    }

    // Dormant until the entrance ends.
    auto& entrance = object().addComponent<SpawBoss6>();
    entrance.anim = anim;
    entrance.boss6 = this;
    entrance.bossCol = bodyCollider;
    entrance.wakeDistance = wakeDistance;
    spawn = &entrance;
    // Only the collider and this component are switched off, not the object, which also carries
    // the entrance.
    if (engine::Collider* c = bodyCollider.get()) c->setEnabled(false);
    setEnabled(false);
}

// Numbers 1 to 3 pick their own routine and any other value falls through to the spin, so a fifth
// skill needs a line here as well as a larger skillCount.
engine::Routine Boss6::Skill(int n) {
    if (n == 1) return Skill1();
    if (n == 2) return Skill2();
    if (n == 3) return Skill3();
    return Skill4();
}

engine::Routine Boss6::Skill1() {
    Voice("boss6Voice");
    Warn();
    const glm::vec3 from = transform().position() + glm::vec3(0, 2.45f, 0.6f);
    for (auto& ref : skill1Boss4) {
        co_await engine::wait(kBetweenMines);
        if (Skill1Boss6* mine = ref.get()) {
            // Flies out of its heart gem.
            mine->transform().setPosition(from);
            mine->object().setActive(true);
        }
    }
    co_await engine::wait(kMinesWander);
    SetSkill(1);
    co_await engine::wait(kClench);
    SetSkill(0);
    co_await engine::wait(kAfterMines);
    StratSKill();
}

// Lasts 9 to 11 s: 0.5 s of wind-up, 30 to 40 shards at 0.2 s each, then 2.5 s of rest.
engine::Routine Boss6::Skill2() {
    Voice("boss6Voice");
    Warn();
    SetSkill(2);
    co_await engine::wait(kRainWindUp);
    SetSkill(0);
    engine::Random& random = Dice();
    shardsPlanned = random.intInclusive(kMinShards, kMaxShards);
    shardsDropped = 0;
    for (int i = 0; i < shardsPlanned; ++i) {
        co_await engine::wait(kBetweenShards);
        // The column is drawn before ContentMgr is consulted, so the number of draws is the same
        // whether or not a shard is handed out. shardsDropped counts just those handed out and can
        // stay below shardsPlanned.
        const float x = static_cast<float>(random.intInclusive(Skill1Boss6::kMinX, Skill1Boss6::kMaxX));
        if (auto* content = toolkit::ContentMgr::Instance())
            if (content->GetItem("skill2Boss6", {x, 1.0f, 0.0f}, glm::quat(1, 0, 0, 0))) ++shardsDropped;
    }
    co_await engine::wait(kAfterRain);
    StratSKill();
}

// Assumes the boss stands at the right end: hi puts the mark's right edge against the body's left
// side. With the boss at x = 5, a body 3.0 wide and point1 at -6, the range is -4.6 to 2.1, so a
// hero at 4 gives 2.1. Without a hero the result is hi.
float Boss6::SlamX() const {
    const float self = transform().position().x;
    float lo = self - 100.0f, hi = self - (Boss6Model::kWidth * 0.5f + kSlamHalfWidth);
    if (engine::Object* a = point1.get()) lo = a->transform().position().x + kSlamHalfWidth;
    if (engine::Object* b = point2.get()) hi = std::min(hi, b->transform().position().x - kSlamHalfWidth);
    float x = hi;
    if (auto* hero = engine().findFirst<gameplay::Player>()) x = hero->transform().position().x;
    // std::clamp needs its low bound not above its high one. In an arena too narrow for the mark,
    // lo exceeds hi and the result is hi, keeping clear of the body.
    return std::clamp(x, std::min(lo, hi), hi);
}

// Times from the start: mark at 0, slam clip at 1.0, mark out at 1.1, burst at 1.35, harmless at
// 1.55, hidden at 1.8, end at 2.85 s. The burst comes 0.35 s into the clip, which is the key where
// the fists are lowest.
engine::Routine Boss6::Skill3() {
    engine::Object* mark = waringSkill3.get();
    if (mark) {
        mark->transform().setPosition({SlamX(), transform().position().y, 0.0f});
        mark->setActive(true);
    }
    Voice("boss6Voice");
    Warn();
    if (engine::Animator* a = anim.get()) a->setBool("Ready", true);
    co_await engine::wait(kSlamWarning);
    SetSkill(3);
    if (engine::Animator* a = anim.get()) a->setBool("Ready", false);
    co_await engine::wait(kSlamPose);
    if (engine::Object* m = waringSkill3.get()) m->setActive(false);
    SetSkill(0);
    co_await engine::wait(kSlamFall);
    Voice("boss1Wall");
    if (auto* shake = gameplay::CameraShake::Instance()) shake->Shakedown(0.1f, 0.1f);
    // The spot is read back from the mark, now hidden, and not worked out again, so a hero who has
    // left the mark escapes. If the mark is gone the burst falls back to the boss's own position.
    glm::vec3 at = transform().position();
    if (engine::Object* m = waringSkill3.get()) at = m->transform().position();
    if (auto* content = toolkit::ContentMgr::Instance())
        content->GetItem("DustDirty", at + glm::vec3(0, 1, 0), glm::quat(1, 0, 0, 0));
    engine::Object* burst = hitSkill3.get();
    if (burst) {
        burst->transform().setPosition(at);
        burst->setActive(true);
    }
    co_await engine::wait(kSlamHit);
    if (engine::Object* b = hitSkill3.get())
        if (auto* box = b->getComponent<engine::BoxCollider>()) box->setEnabled(false);
    co_await engine::wait(kSlamBurst - kSlamHit);
    if (engine::Object* b = hitSkill3.get()) {
        b->setActive(false);
        // Armed again only after the object is inactive, ready for the next slam. Doing it before
        // would make the fading crystals hurt once more.
        if (auto* box = b->getComponent<engine::BoxCollider>()) box->setEnabled(true);
    }
    // The waits after the hit are differences, so kSlamHit <= kSlamBurst <= kAfterSlam must hold.
    co_await engine::wait(kAfterSlam - kSlamBurst);
    StratSKill();
}

void Boss6::SetZones(bool on) {
    for (auto& ref : colliderSkill4)
        if (engine::Object* z = ref.get()) z->setActive(on);
}

engine::Routine Boss6::Skill4() {
    Voice("boss6Voice");
    Warn();
    SetZones(true);
    if (engine::Object* w = waringSkill4.get()) w->setActive(true);
    if (engine::Animator* a = anim.get()) a->setBool("Ready", true);
    co_await engine::wait(kSpinWarning);
    SetSkill(4);
    if (engine::Animator* a = anim.get()) a->setBool("Ready", false);
    co_await engine::wait(kSpinTick);
    Voice("boss6Rotate");
    co_await engine::wait(kSpinTick);
    Voice("boss6Rotate");
    co_await engine::wait(kSpinEnd);
    if (engine::Object* w = waringSkill4.get()) w->setActive(false);
    SetSkill(0);
    co_await engine::wait(kAfterSpin);
    SetZones(false);
    StratSKill();
}

void Boss6::DeathAnimator() {
    if (engine::Animator* a = anim.get()) {
        // A death during a warning would otherwise leave "Ready" set.
        a->setBool("Ready", false);
        a->setTrigger("Death");
    }
}

void Boss6::DeathCleanup() {
    // This pauses the tweens of the whole manager, not just those of the boss.
    if (auto* tweens = engine::TweenManager::current()) tweens->pauseAll();
    // Its marks would otherwise keep warning of attacks that never come.
    for (engine::WeakRef<engine::Object>* w : {&waringSkill3, &waringSkill4})
        if (engine::Object* o = w->get()) o->setActive(false);
}

}  // namespace enemies
