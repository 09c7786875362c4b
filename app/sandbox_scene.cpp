// SPDX-License-Identifier: MIT
// The Sandbox's movement case: a kit character on terrain with a slope, a one-way platform, a
// moving platform and a box. The Sandbox is reached with `load Sandbox` or --scene Sandbox.
//
// Layout along x (ground top at y = 0): wall at -12, slope rising to the left from -6 to -10,
// one-way platform over -3.5, box at -1.5, the hero at 0, a moving platform from 5.5 to 11.
#include <memory>

#include "app/playground_hero.h"
#include "app/sandbox_case.h"
#include "app/scene_builders.h"
#include "engine/character/character_motor.h"
#include "engine/character/moving_platform.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/polygon_collider.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/layers/layers.h"
#include "toolkit/audio/audio_manager.h"

namespace app {

namespace {

/// The Sandbox's music, so that a developer hears the mixer and the tracks: started only when
/// the run began in the Sandbox, which skips the loading screen that asks for the music.
class SandboxMusic : public engine::Component {
  public:
    void onStart() override {
        if (auto* audio = toolkit::AudioManager::Instance(); audio && !audio->currentTrack)
            audio->PlayMusic("BG0");
    }
};

engine::Object& block(engine::Scene& scene, const char* name, const glm::vec3& at, const glm::vec2& size) {
    engine::Object& o = scene.createObject(name);
    o.setLayer(gameplay::Layers::Ground);
    o.transform().setPosition(at);
    o.addComponent<engine::BoxCollider>(glm::vec3(size, 1.0f));
    return o;
}

void buildMovementCase(engine::Scene& scene) {
    scene.createObject("SandboxRoot").addComponent<SandboxMusic>();
    block(scene, "Ground", {7.0f, -0.5f, 0.0f}, {40.0f, 1.0f});
    block(scene, "Wall", {-12.5f, 3.0f, 0.0f}, {1.0f, 6.0f});

    engine::Object& slope = scene.createObject("Slope");
    slope.setLayer(gameplay::Layers::Ground);
    slope.transform().setPosition({-8.0f, 0.0f, 0.0f});
    slope.addComponent<engine::PolygonCollider>(
        std::vector<glm::vec2>{{-4.0f, 0.0f}, {2.0f, 0.0f}, {-2.0f, 2.0f}, {-4.0f, 2.0f}});

    engine::Object& oneWay = block(scene, "OneWayPlatform", {-3.5f, 1.6f, 0.0f}, {2.0f, 0.3f});
    oneWay.getComponent<engine::BoxCollider>()->setOneWay(true);

    engine::Object& box = scene.createObject("Box");
    box.setTag("Box");
    box.transform().setPosition({-1.5f, 0.3f, 0.0f});
    box.addComponent<engine::RigidBody>();
    box.addComponent<engine::BoxCollider>(glm::vec3(0.6f));

    engine::Object& moving = block(scene, "MovingPlatform", {5.5f, 0.6f, 0.0f}, {2.5f, 0.4f});
    moving.addComponent<engine::MovingPlatform>(glm::vec3(5.5f, 0.6f, 0.0f), glm::vec3(11.0f, 0.6f, 0.0f),
                                                3.0f);

    engine::Object& hero = scene.createObject("Hero");
    hero.setTag("Player");
    hero.setLayer(gameplay::Layers::Player);
    hero.addComponent<engine::CharacterMotor>();
    hero.addComponent<PlaygroundHeroInput>();
}

const SandboxCase::Registration kMovement{
    {"movement", "the kit hero on ground, a wall, a slope, a one-way and a moving platform, a box", 0,
     buildMovementCase}};

}  // namespace

void buildSandboxScene(engine::Scene& scene) {
    SandboxCase::buildChosen(scene);
}

}  // namespace app
