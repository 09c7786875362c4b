// SPDX-License-Identifier: MIT
#include "hazards/chase/fire_boss3_move.h"

#include <algorithm>

#include "data/progress/gamedata.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/light.h"
#include "gameplay/camera/camera_shake.h"
#include "gameplay/layers/layers.h"
#include "gameplay/level/map_shape.h"
#include "gameplay/player/player.h"
#include "hazards/chase/fire_wall_look.h"

namespace hazards {

namespace {

// Drives a burning wall that moves along its local x axis and lets the hero feel it coming.
// Creation sizes the trigger box and the flames from one rectangle; the start records the light's
// colour and intensity, from which later tints are worked out and which destruction puts back.
// Each update moves the wall if it has been let go, then eases the hero's distance into
// closeness_, the one value behind volume, light and shake. Both trigger callbacks lead to burn,
// which kills a living hero.
constexpr glm::vec4 kFireSun{1.0f, 0.5f, 0.22f, 1.0f};

}  // namespace

void FireBoss3Move::onCreate() {
    // MapShape has to be on the object already; without it the default 4 × 12 stays.
    if (auto* shape = object().getComponent<gameplay::MapShape>(); shape && shape->size.x > 0.0f)
        size_ = shape->size;
    object().setLayer(gameplay::Layers::IgnoreRaycast);
    // Kinematic: its zone follows the wall as it moves.
    engine::RigidBody::Settings s;
    s.kinematic = true;
    object().addComponent<engine::RigidBody>(s);
    object().addComponent<engine::BoxCollider>(glm::vec3(size_, 1.0f)).setTrigger(true);
    FireWallLook::Build(object(), size_);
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
        // The search may return the hero who has just died; he counts as none, so the target drops
        // to 0 and the effects fade.
        if (hero && hero->isDeath) hero = nullptr;
        hero_ = hero;
    }
    float target = 0.0f;
    if (hero) {
        // The front is the edge facing the way of travel. With size_.x 4, speed 5 and the wall at
        // x = 10 it is at 12; a hero at 19 is 7 ahead, giving 1 - 7/14 = 0.5. Once he is level
        // with the front or behind it, the clamp holds 1.
        const float front = transform().position().x + (speed >= 0.0f ? 0.5f : -0.5f) * size_.x;
        const float ahead = (speed >= 0.0f ? 1.0f : -1.0f) * (hero->transform().position().x - front);
        target = std::clamp(1.0f - ahead / kFeelRange, 0.0f, 1.0f);
    }
    // Eased, so the sun and the roar swell and fade rather than jump as lives begin and end.
    closeness_ += (target - closeness_) * std::min(1.0f, dt * 4.0f);
    if (engine::AudioSource* source = audio.get()) source->setVolume(0.2f + 0.8f * closeness_);
    if (engine::Light* sun = sun_.get()) {
        // Worked out from the stored colour, not the current one, so the tint does not build up
        // frame after frame.
        sun->color = sunColor_ + (kFireSun - sunColor_) * (0.7f * closeness_);
        sun->intensity = sunIntensity_ * (1.0f + 0.45f * closeness_);
    }
    shakeLeft_ -= dt;
    if (closeness_ > kShakeFrom && shakeLeft_ <= 0.0f && moving) {
        // The shake is asked for with 0.3 but renewed after 0.25 s, so one runs into the next; its
        // strength grows from 0.02 at the threshold to 0.12 at full closeness.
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
