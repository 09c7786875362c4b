// SPDX-License-Identifier: MIT
#include "gameplay/level_flow/checkpoint.h"

#include <cmath>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/models/mesh_builder.h"
#include "engine/models/model_parts.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/render/color.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/tiled/component_classes.h"
#include "gameplay/level/map_shape.h"
#include "gameplay/level_flow/level_manager.h"
#include "toolkit/audio/audio_manager.h"

namespace gameplay {

namespace {

// Builds a checkpoint's flag and brazier in code and lights them when the hero first touches it.
// onCreate assembles the parts and a trigger zone, onTriggerEnter records the checkpoint with the
// live LevelManager and switches on the fire, and onUpdate then makes the flame flicker. The
// `isCheck` flag separates the two states and is never cleared here. Meshes are built once and
// shared by the checkpoints, so they must not be altered for a single one. Parts are found again
// by name, which ties the names in onCreate to the later lookups.
std::shared_ptr<engine::Mesh> standMesh() {
    static std::shared_ptr<engine::Mesh> mesh = [] {
        engine::MeshBuilder b;
        // The pole beside a stone brazier.
        b.color(engine::rgb(0x7a5234)).cylinder({-0.5f, 1.1f, 0}, 0.05f, 2.2f, 10);
        b.color(engine::rgb(0xd9b44a)).sphere({-0.5f, 2.24f, 0}, 0.08f, 6, 10);
        b.color(engine::rgb(0x8d8f99)).cylinder({0, 0.12f, 0}, 0.3f, 0.24f, 14, 0.24f);
        b.color(engine::rgb(0x6b6d75)).cylinder({0, 0.28f, 0}, 0.34f, 0.1f, 14);
        b.color(engine::rgb(0x3a2a20)).cylinder({0, 0.33f, 0}, 0.26f, 0.03f, 12);
        return b.build();
    }();
    return mesh;
}

/// The banner on the pole: grey until the checkpoint is reached, then in bright colours.
std::shared_ptr<engine::Mesh> bannerMesh(bool lit) {
    auto make = [](bool on) {
        engine::MeshBuilder b;
        // Shifting the cloth by 0.31, half its 0.62 width, puts its edge rather than its middle at
        // the banner's origin, where the pole is.
        b.color(engine::rgb(on ? 0xff8a3d : 0x8c93a8))
            .pushTRS({0.31f, 0, 0}, {0, -12, 0})
            .roundedBox({0, 0, 0}, {0.62f, 0.42f, 0.04f}, 0.02f, 1)
            .pop();
        b.color(engine::rgb(on ? 0xfff3b0 : 0xd5d9e3))
            .pushTRS({0.31f, 0, 0.03f}, {0, -12, 0})
            .sphere({0, 0, 0}, 0.09f, 5, 8)
            .pop();
        return b.build();
    };
    // Both versions are made on the first call, so reaching a checkpoint later only swaps a
    // pointer.
    static std::shared_ptr<engine::Mesh> off = make(false), on = make(true);
    return lit ? on : off;
}

std::shared_ptr<engine::Mesh> flameMesh() {
    static std::shared_ptr<engine::Mesh> mesh = [] {
        engine::MeshBuilder b;
        b.outline(false).color(engine::rgb(0xff5a14)).cone({0, 0, 0}, 0.27f, 0.75f, 10);
        b.color(engine::rgb(0xffb020)).cone({0.02f, 0, 0.06f}, 0.18f, 0.5f, 8);
        b.color(engine::rgb(0xfff0a0)).cone({0.0f, 0, 0.1f}, 0.09f, 0.28f, 6);
        b.color(engine::rgb(0xff7a1a))
            .pushTRS({0.14f, 0, 0}, {0, 0, -18})
            .cone({0, 0, 0}, 0.12f, 0.42f, 8)
            .pop();
        b.pushTRS({-0.13f, 0, 0.02f}, {0, 0, 20}).cone({0, 0, 0}, 0.11f, 0.36f, 8).pop();
        return b.build();
    }();
    return mesh;
}

}  // namespace

void Checkpoint::onCreate() {
    // A set `fire` means the parts exist already; a second call must not build them twice.
    if (fire) return;
    engine::Scene& s = object().scene();
    glm::vec2 size(0.0f);
    if (auto* shape = object().getComponent<MapShape>()) size = shape->size;
    // A point in the map has no size, so it gets a zone 1 wide and 2.5 high.
    if (size.x <= 0.0f || size.y <= 0.0f) size = {1.0f, 2.5f};
    // A point stands on the ground where it is; a rectangle stands on its bottom edge.
    const float ground = object().getComponent<MapShape>() && object().getComponent<MapShape>()->size.y > 0.0f
                             ? -size.y * 0.5f
                             : 0.0f;
    engine::Object& flag = engine::ModelParts::part(s, object(), "flag", {0, ground, -0.6f}, standMesh(),
                                                    engine::ModelParts::character());
    // onTriggerEnter looks this part up as "flag/banner"; renaming either part would leave the
    // banner grey.
    engine::ModelParts::part(s, flag, "banner", {-0.5f, 1.85f, 0}, bannerMesh(false),
                             engine::ModelParts::character());
    engine::Object& flame = s.createObject("fire", &flag);
    // 0.33 is the height of the dark disc on top of the brazier in standMesh, so the fire sits in
    // the bowl.
    flame.transform().setLocalPosition({0, 0.33f, 0});
    // A child of its own, so that onUpdate can scale the flame without scaling the object that
    // carries the sparks.
    engine::ModelParts::part(s, flame, "flame", {0, 0, 0}, flameMesh(),
                             engine::ModelParts::glowing({1.7f, 0.8f, 0.3f}));
    flame.addComponent<engine::ParticleSystem>(engine::ParticleSettings{
        .rateOverTime = 14.0f,
        .startLifetime = {0.5f, 0.9f},
        .startSpeed = {0.6f, 1.4f},
        .startSize = {0.05f, 0.1f},
        .startColor = engine::rgb(0xffd23f),
        .startColor2 = engine::rgb(0xff6b1a),
        .endSize = 0.2f,
        .coneAngle = 15.0f,
    });
    // Flame and particles hang on this one object, so a single switch hides or shows both.
    flame.setActive(false);
    fire = &flame;
    // A collider that is already on the object is kept as it is, and no zone is added.
    if (!object().getComponent<engine::Collider>()) {
        auto& zone = object().addComponent<engine::BoxCollider>(glm::vec3(size, 1.0f));
        zone.setTrigger(true);
        // For a point the object stands on the ground, so the zone is raised by half its height to
        // cover 0 to 2.5. A rectangle's zone is centred already.
        if (ground == 0.0f) zone.setCenter({0, size.y * 0.5f, 0});
    }
}

void Checkpoint::onUpdate(float) {
    // Before the checkpoint is reached the fire is switched off, so there is nothing to animate.
    if (!isCheck) return;
    engine::Object* f = fire.get();
    engine::Transform* flame = f ? f->transform().find("flame") : nullptr;
    if (!flame) return;
    // The flame flickers: two unrelated waves so it never looks like a loop.
    const float t = static_cast<float>(engine().time().time());
    // The height stays between 0.82 and 1.18, since the two waves add at most 0.12 and 0.06; the
    // width varies by 0.05.
    const float y = 1.0f + 0.12f * std::sin(t * 13.0f) + 0.06f * std::sin(t * 29.0f + 1.3f);
    flame->setLocalScale({1.0f + 0.05f * std::sin(t * 17.0f), y, 1.0f});
}

void Checkpoint::onTriggerEnter(engine::Collider& other) {
    // Reacts once and to the hero only, so walking through again neither repeats the sound nor
    // takes the return point back from a later checkpoint.
    if (isCheck || !other.object().compareTag("Player")) return;
    if (auto* audio = toolkit::AudioManager::Instance()) audio->Shot("checkPoint");
    isCheck = true;
    // Without a live LevelManager the checkpoint still lights up, but no return point is stored.
    if (LevelManager* lm = LevelManager::Live()) {
        lm->checkPoint = &object();
        lm->isCheckPoint = true;
    }
    if (engine::Object* f = fire.get()) f->setActive(true);
    // Only this renderer's mesh pointer changes, so other checkpoints keep their grey banner.
    if (engine::Transform* banner = transform().find("flag/banner"))
        if (auto* r = banner->object().getComponent<engine::MeshRenderer>()) r->mesh = bannerMesh(true);
}

void registerCheckpointClass(engine::ComponentClasses& classes) {
    // Makes a repeated registration harmless: the class is added only if the name is still free.
    if (classes.find("Checkpoint")) return;
    // The field table is empty, so LevelLoader::build refuses a Checkpoint that carries any custom
    // property.
    classes.add<Checkpoint>(
        "Checkpoint", "a flag that becomes the return point when the hero touches it and lights its flame",
        engine::FieldTable());
}

}  // namespace gameplay
