// SPDX-License-Identifier: MIT
#include "hazards/chase/fire_boss3_move.h"

#include <algorithm>

#include "data/progress/gamedata.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/models/mesh_builder.h"
#include "engine/models/model_parts.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "gameplay/camera/camera_shake.h"
#include "gameplay/layers/layers.h"
#include "gameplay/level/map_shape.h"
#include "gameplay/player/player.h"

namespace hazards {

namespace {

constexpr glm::vec4 kFireSun{1.0f, 0.5f, 0.22f, 1.0f};

std::shared_ptr<engine::Mesh> wallMesh(const glm::vec2& size) {
    // A glowing core with tongues of flame licking forward from it, so the wall reads as fire from
    // the side; the longest tongues end a hair past its burning zone, so what looks like fire burns.
    engine::MeshBuilder b;
    b.outline(false)
        .color({1.0f, 0.45f, 0.1f, 1.0f})
        .box({-size.x * 0.2f, 0, 0}, {size.x * 0.8f, size.y, 1.2f});
    const int tongues = std::max(3, static_cast<int>(size.y / 1.2f));
    for (int i = 0; i < tongues; ++i) {
        const float y = -size.y * 0.5f + (i + 0.5f) * size.y / tongues;
        const float len = (i % 2 ? 0.7f : 1.0f) * size.x * 0.35f;
        b.color(i % 2 ? glm::vec4{1.0f, 0.75f, 0.2f, 1.0f} : glm::vec4{1.0f, 0.3f, 0.05f, 1.0f});
        b.pushTRS({size.x * 0.2f, y, 0}, {0, 0, -90}).cone({0, 0, 0}, size.y / tongues * 0.55f, len, 8).pop();
    }
    return b.build();
}

}  // namespace

void FireBoss3Move::onCreate() {
    if (auto* shape = object().getComponent<gameplay::MapShape>(); shape && shape->size.x > 0.0f)
        size_ = shape->size;
    object().setLayer(gameplay::Layers::IgnoreRaycast);
    // Kinematic: its zone follows the wall as it moves.
    engine::RigidBody::Settings s;
    s.kinematic = true;
    object().addComponent<engine::RigidBody>(s);
    object().addComponent<engine::BoxCollider>(glm::vec3(size_, 1.0f)).setTrigger(true);
    engine::ModelParts::part(object().scene(), object(), "Wall", {0, 0, 0}, wallMesh(size_),
                             engine::ModelParts::glowing({2.2f, 0.9f, 0.3f}));
    engine::Object& flames = object().scene().createObject("Flames", &object());
    flames.transform().setLocalPosition({0, -size_.y * 0.5f, 0});
    flames.addComponent<engine::ParticleSystem>(engine::ParticleSettings{
        .maxParticles = 220,
        .rateOverTime = 90.0f,
        .startLifetime = {0.6f, 1.2f},
        .startSpeed = {3.0f, 6.0f},
        .startSize = {0.6f, 1.4f},
        .startColor = {1.0f, 0.55f, 0.15f, 0.9f},
        .startColor2 = {1.0f, 0.25f, 0.05f, 0.8f},
        .endColor = {0.4f, 0.1f, 0.05f, 0.0f},
        .endSize = 0.4f,
        .gravity = {1.5f, 2.0f, 0},
        .shape = engine::ParticleSettings::Shape::Box,
        .boxSize = {size_.x, 0.5f, 0.8f},
        .additive = true,
    });
    auto& source = object().addComponent<engine::AudioSource>();
    source.setLoop(true);
    if (auto* device = engine().system<engine::AudioDevice>())
        source.setClip(device->clips().clip("fireLoop"));
    audio = &source;
}

void FireBoss3Move::onStart() {
    if (auto* sun = engine().findFirst<engine::Light>()) {
        sun_ = sun;
        sunColor_ = sun->color;
        sunIntensity_ = sun->intensity;
    }
    engine::AudioSource* source = audio.get();
    const data::Gamedata* gd = data::Gamedata::I();
    if (source && source->clip() && gd && gd->Sound()) {
        source->setVolume(0.2f);
        source->play();
    }
}

void FireBoss3Move::onDestroy() {
    // The sun belongs to the level: it gets its own light back if the wall goes first.
    if (engine::Light* sun = sun_.get()) {
        sun->color = sunColor_;
        sun->intensity = sunIntensity_;
    }
}

void FireBoss3Move::onUpdate(float dt) {
    if (moving) {
        const glm::vec3 along = transform().rotation() * glm::vec3(1, 0, 0);
        transform().setPosition(transform().position() + along * (speed * dt));
    }
    feel(dt);
}

void FireBoss3Move::feel(float dt) {
    gameplay::Player* hero = hero_.get();
    if (!hero || hero->isDeath) {
        // A new hero comes with each life; none is looked for while one is known and alive.
        hero = engine().findFirst<gameplay::Player>();
        if (hero && hero->isDeath) hero = nullptr;
        hero_ = hero;
    }
    float target = 0.0f;
    if (hero) {
        const float front = transform().position().x + (speed >= 0.0f ? 0.5f : -0.5f) * size_.x;
        const float ahead = (speed >= 0.0f ? 1.0f : -1.0f) * (hero->transform().position().x - front);
        target = std::clamp(1.0f - ahead / kFeelRange, 0.0f, 1.0f);
    }
    // Eased, so the sun and the roar swell and fade rather than jump as lives begin and end.
    closeness_ += (target - closeness_) * std::min(1.0f, dt * 4.0f);
    if (engine::AudioSource* source = audio.get()) source->setVolume(0.2f + 0.8f * closeness_);
    if (engine::Light* sun = sun_.get()) {
        sun->color = sunColor_ + (kFireSun - sunColor_) * (0.7f * closeness_);
        sun->intensity = sunIntensity_ * (1.0f + 0.45f * closeness_);
    }
    shakeLeft_ -= dt;
    if (closeness_ > kShakeFrom && shakeLeft_ <= 0.0f && moving) {
        shakeLeft_ = kShakeEvery;
        if (auto* shake = gameplay::CameraShake::Instance())
            shake->Shakedown(kShakeEvery * 1.2f,
                             0.02f + 0.1f * (closeness_ - kShakeFrom) / (1.0f - kShakeFrom));
    }
}

void FireBoss3Move::onTriggerEnter(engine::Collider& other) {
    burn(other);
}
void FireBoss3Move::onTriggerStay(engine::Collider& other) {
    burn(other);
}

void FireBoss3Move::burn(engine::Collider& other) {
    if (!other.object().compareTag("Player")) return;
    auto* hero = other.object().getComponentInParent<gameplay::Player>();
    // Every heart at once: no blinking saves him from fire.
    if (hero && !hero->isDeath) hero->Death(std::max(1, hero->heart));
}

}  // namespace hazards
