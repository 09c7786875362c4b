// SPDX-License-Identifier: MIT
#include "enemies/bosses/door_move_boss1.h"

#include <cmath>
#include <memory>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/models/mesh_builder.h"
#include "engine/models/model_parts.h"
#include "engine/physics/box_collider.h"
#include "engine/render/color.h"
#include "engine/tween/tween_manager.h"
#include "gameplay/collectibles/coin.h"
#include "gameplay/layers/layers.h"
#include "gameplay/level/map_shape.h"
#include "gameplay/level_flow/level_manager.h"
#include "hazards/mechanisms/door_model.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/events/event_dispatcher.h"

namespace enemies {

namespace {

// Closes a boss arena with a barred gate and, on the boss's death, opens it and ends the level.
// onCreate builds the arch, the solid gate and a hidden arc of coins. While enabled, the door
// listens for the death event, which leads to Move. Move lifts the gate and schedules ShowCoin and
// Win, with isOpen making sure that this happens once.
std::shared_ptr<engine::Mesh> barsMesh() {
    engine::MeshBuilder b;
    const float w = hazards::DoorModel::kOpeningWidth, h = hazards::DoorModel::kOpeningHeight;
    // The bars stand at 1/8, 3/8, 5/8 and 7/8 of the opening, so the outer gaps are half the inner
    // ones.
    for (int i = 0; i < 4; ++i)
        b.color(engine::rgb(0x5b5f6b))
            .cylinder({-w * 0.5f + w * (i + 0.5f) / 4.0f, h * 0.5f, 0}, 0.05f, h, 8);
    for (float y : {0.35f, h - 0.3f}) b.color(engine::rgb(0x464a55)).box({0, y, 0}, {w, 0.1f, 0.1f});
    for (int i = 0; i < 4; ++i)
        b.color(engine::rgb(0x8a8f9c))
            .cone({-w * 0.5f + w * (i + 0.5f) / 4.0f, -0.02f, 0}, 0.07f, 0.0001f, 6);
    return b.build();
}

}  // namespace

void DoorMoveBoss1::onCreate() {
    engine::Scene& scene = object().scene();
    float floor = 0.0f;
    // The object's origin is at the middle of its map shape, so the floor lies half the height
    // below. The MapShape must be on the object before this component is created, otherwise the
    // floor stays at 0.
    if (auto* shape = object().getComponent<gameplay::MapShape>()) floor = -shape->size.y * 0.5f;
    engine::Object& arch = hazards::DoorModel::build(scene, object());
    arch.transform().setLocalPosition({0.0f, floor, 0.0f});
    static const std::shared_ptr<engine::Mesh> bars = barsMesh();
    engine::Object& gate = engine::ModelParts::part(scene, object(), "gate", {0.0f, floor, 0.05f}, bars,
                                                    engine::ModelParts::character());
    gate.setLayer(gameplay::Layers::Ground);
    // The box sits on the gate object, so it rises with the bars and frees the way. Its centre is
    // raised by half the height because the gate's origin is at its foot.
    gate.addComponent<engine::BoxCollider>(
            glm::vec3(hazards::DoorModel::kOpeningWidth, hazards::DoorModel::kOpeningHeight, 1.0f))
        .setCenter({0.0f, hazards::DoorModel::kOpeningHeight * 0.5f, 0.0f});
    gate_ = &gate;
    engine::Object& coins = scene.createObject("coin", &object());
    coins.transform().setLocalPosition({-2.5f, floor, 0.0f});
    for (int i = 0; i < coinCount; ++i) {
        engine::Object& c = scene.createObject("rewardCoin" + std::to_string(i), &coins);
        // Runs from 0 to 1 along the arc. Five coins stand at x -2, -1, 0, 1, 2 and heights of
        // about 0.8, 1.65, 2, 1.65, 0.8. A lone coin takes the middle, which also avoids dividing
        // by zero.
        const float t = coinCount > 1 ? static_cast<float>(i) / static_cast<float>(coinCount - 1) : 0.5f;
        c.transform().setLocalPosition({-2.0f + 4.0f * t, 0.8f + 1.2f * std::sin(t * 3.14159f), 0.0f});
        c.addComponent<gameplay::Coin>();
    }
    coins.setActive(false);
    coin = &coins;
}

void DoorMoveBoss1::onEnable() {
    toolkit::EventDispatcher::RegisterListener(toolkit::EventID::BossDeath,
                                               toolkit::bind(*this, &DoorMoveBoss1::OnBossDeath));
}

void DoorMoveBoss1::onDisable() {
    // Has to name the same event and handler as onEnable, so that the listener registered there is
    // the one removed.
    toolkit::EventDispatcher::RemoveListener(toolkit::EventID::BossDeath,
                                             toolkit::bind(*this, &DoorMoveBoss1::OnBossDeath));
}

void DoorMoveBoss1::OnBossDeath(engine::Component*, const toolkit::EventParam&) {
    Move();
}

void DoorMoveBoss1::Move() {
    // A repeated death post (a hit after death) changes nothing.
    if (isOpen) return;
    isOpen = true;
    if (engine::Object* gate = gate_.get()) {
        // The move is relative to where the gate stands, so a second run would lift it by another
        // opening's height; the isOpen test prevents that.
        if (auto* tweens = engine::TweenManager::current())
            tweens->moveBy(*gate, {0.0f, hazards::DoorModel::kOpeningHeight, 0.0f}, kOpenSeconds)
                .ease(engine::Ease::InOutQuad);
        if (auto* audio = toolkit::AudioManager::Instance()) audio->Shot("buttonDoor");
    }
    // Both delays count from this moment, not from each other: the coins appear while the gate is
    // still rising.
    invoke(kShowCoin, [this] { ShowCoin(); });
    invoke(kWin, [this] { Win(); });
}

void DoorMoveBoss1::ShowCoin() {
    if (engine::Object* c = coin.get()) c->setActive(true);
}

void DoorMoveBoss1::Win() {
    isWin = true;
    if (auto* level = gameplay::LevelManager::Instance()) level->Win();
}

}  // namespace enemies
