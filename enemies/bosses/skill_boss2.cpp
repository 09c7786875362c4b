// SPDX-License-Identifier: MIT
#include "enemies/bosses/skill_boss2.h"

#include <memory>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/models/mesh_builder.h"
#include "engine/models/model_parts.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/layers/layers.h"
#include "toolkit/audio/audio_manager.h"

namespace enemies {

namespace {

// Builds a lightning spot and plays its strike. Build() makes two children, the warning and the
// bolt with its hit zones, and leaves both and the spot itself off. Switching the spot on starts
// Strike(), which turns the warning on, swaps it for the bolt and then turns everything off, ready
// for the next switch-on. The bolt hurts only while its object is active, so that switching is the
// whole damage window.
std::shared_ptr<engine::Mesh> ringMesh() {
    engine::MeshBuilder b;
    b.outline(false);
    for (int i = 0; i < 12; ++i)
        b.color({1.0f, 0.2f, 0.15f, 1.0f})
            .pushTRS({0, 0.03f, 0}, {0, i * 30.0f, 0})
            .box({0, 0, 0.55f}, {0.28f, 0.04f, 0.1f})
            .pop();
    b.color({1.0f, 0.55f, 0.2f, 1.0f}).cylinder({0, 0.02f, 0}, 0.25f, 0.03f, 14);
    return b.build();
}

// The cylinder is centred at half its length, so it stands on the ground and reaches exactly
// `height`.
std::shared_ptr<engine::Mesh> shaftMesh(float height) {
    engine::MeshBuilder b;
    b.outline(false);
    b.color({1.0f, 0.45f, 0.3f, 1.0f}).cylinder({0, height * 0.5f, 0}, 0.06f, height, 8);
    return b.build();
}

std::shared_ptr<engine::Mesh> boltMesh(float height) {
    engine::MeshBuilder b;
    b.outline(false);
    // A zigzag of slanted segments from the sky to the ground.
    const int n = 7;
    // Seven segments share the height: for a height of 7 each is 1 long, with centres at 0.5, 1.5
    // and so on up to 6.5. The boxes are drawn 8% longer than that, so the tilted pieces overlap
    // at the joints instead of leaving gaps.
    const float seg = height / n;
    for (int i = 0; i < n; ++i)
        b.color({1.0f, 0.97f, 0.7f, 1.0f})
            .pushTRS({(i % 2 ? 0.18f : -0.18f), seg * (i + 0.5f), 0}, {0, 0, i % 2 ? 18.0f : -18.0f})
            .box({0, 0, 0}, {0.22f, seg * 1.08f, 0.22f})
            .pop();
    // A flash ball at the foot, where the bolt meets the ground.
    b.color({0.8f, 0.9f, 1.0f, 1.0f}).sphere({0, 0.1f, 0}, 0.55f, 8, 12);
    return b.build();
}

}  // namespace

SkillBoss2& SkillBoss2::Build(engine::Scene& scene, engine::Object& parent, const char* name, float height) {
    // The ring is the same for every spot and so is shared. The shaft and bolt meshes depend on
    // `height` and are built anew for each spot; making them static too would freeze the first
    // caller's height.
    static const std::shared_ptr<engine::Mesh> ring = ringMesh();
    engine::Object& spot = scene.createObject(name, &parent);
    auto& s = spot.addComponent<SkillBoss2>();
    engine::Object& warn = scene.createObject("waring", &spot);
    engine::Object& r = engine::ModelParts::part(scene, warn, "Ring", {0, 0, 0}, ring,
                                                 engine::ModelParts::glowing({2.6f, 0.6f, 0.3f}));
    r.getComponent<engine::MeshRenderer>()->castShadows = false;
    engine::Object& shaft = engine::ModelParts::part(scene, warn, "Shaft", {0, 0, 0}, shaftMesh(height),
                                                     engine::ModelParts::glowing({2.0f, 0.6f, 0.4f}));
    shaft.getComponent<engine::MeshRenderer>()->castShadows = false;
    s.waring = &warn;
    engine::Object& bolt = scene.createObject("lightning", &spot);
    bolt.setTag("Spike");
    bolt.setLayer(gameplay::Layers::EnemyBullet);
    engine::RigidBody::Settings body;
    body.useGravity = false;
    // The bolt is held in place; it is only ever switched on and off.
    body.constraints = engine::FreezeAll;
    bolt.addComponent<engine::RigidBody>(body);
    // A column of round hit zones: each strike switches them on anew, and a circle's shape is
    // built without allocating. The lowest stands a hair over the ground: the bolt is for the hero.
    for (float y = kClearance + kBoltRadius; y < height; y += kBoltRadius * 1.6f) {
        // Centres start at 0.55 and go up by 0.72, less than the 0.9 diameter, so neighbours
        // overlap and leave no gap. A height of 5 gives seven zones, the last at 4.87, its top a
        // little over the bolt's. A height of 0.55 or less gives none.
        auto& zone = bolt.addComponent<engine::CircleCollider>(kBoltRadius);
        zone.setTrigger(true);
        zone.setCenter({0, y, 0});
    }
    engine::Object& look = engine::ModelParts::part(scene, bolt, "Bolt", {0, 0, 0}, boltMesh(height),
                                                    engine::ModelParts::glowing({3.0f, 3.0f, 2.2f}));
    look.getComponent<engine::MeshRenderer>()->castShadows = false;
    s.lightning = &bolt;
    warn.setActive(false);
    bolt.setActive(false);
    spot.setActive(false);
    return s;
}

void SkillBoss2::onEnable() {
    startRoutine(Strike());
}

engine::Routine SkillBoss2::Strike() {
    if (engine::Object* w = waring.get()) w->setActive(true);
    // Makes sure the bolt is not live during the warning, whatever state the last run left it in.
    if (engine::Object* l = lightning.get()) l->setActive(false);
    co_await engine::wait(kWarning);
    if (auto* audio = toolkit::AudioManager::Instance()) audio->Shot("lazeBoss2");
    // Mark off and bolt on happen with no wait between them, so the warning lasts right up to the
    // strike.
    if (engine::Object* w = waring.get()) w->setActive(false);
    if (engine::Object* l = lightning.get()) l->setActive(true);
    co_await engine::wait(kStrike);
    if (engine::Object* l = lightning.get()) l->setActive(false);
    // Comes last, 1.15 s after the start; the spot must be off before it can be switched on for
    // another strike.
    object().setActive(false);
}

}  // namespace enemies
