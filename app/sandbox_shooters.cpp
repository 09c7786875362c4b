// SPDX-License-Identifier: MIT
// The Sandbox's shooting enemies: a flower lobbing seeds, a mushroom spitting spores along the
// ground and a spook dropping its fans, each on its own rhythm, over a floor of their own beyond
// the other cases (out of the hero's and the spirit's way) and against a wall.
#include "app/sandbox_case.h"
#include "enemies/projectiles/projectile_templates.h"
#include "enemies/shooters/flower_enemy.h"
#include "enemies/shooters/mushroom_enemy.h"
#include "enemies/shooters/spook_emeny.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "gameplay/layers/layers.h"

namespace app {

namespace {

void solid(engine::Scene& scene, const char* name, const glm::vec3& at, const glm::vec2& size) {
    engine::Object& o = scene.createObject(name);
    o.setLayer(gameplay::Layers::Ground);
    o.transform().setPosition(at);
    o.addComponent<engine::BoxCollider>(glm::vec3(size, 1.0f));
}

void buildShootersCase(engine::Scene& scene) {
    // Their shots are pooled templates, which a level registers with its classes; the Sandbox
    // may be the first scene of a run.
    enemies::ProjectileTemplates::Register();
    solid(scene, "ShootersFloor", {50.0f, -0.5f, 0.0f}, {24.0f, 1.0f});
    solid(scene, "ShootersWall", {39.5f, 2.0f, 0.0f}, {1.0f, 4.0f});
    engine::Object& flower = scene.createObject("FlowerEnemy");
    flower.transform().setPosition({52.0f, 0.0f, 0.0f});
    auto& f = flower.addComponent<enemies::FlowerEnemy>();
    f.bulletCount = 2;
    engine::Object& mushroom = scene.createObject("MushroomEnemy");
    mushroom.transform().setPosition({55.0f, 0.0f, 0.0f});
    mushroom.addComponent<enemies::MushroomEnemy>().timeAttackD = 1.5f;
    engine::Object& spook = scene.createObject("SpookEmeny");
    spook.transform().setPosition({47.0f, 3.6f, 0.0f});
    spook.addComponent<enemies::SpookEmeny>().minTimeAttack = 1.7f;
}

const SandboxCase::Registration kShooters{
    {"shooters", "a flower lobbing seeds, a mushroom spitting spores, a spook dropping fans", 40,
     buildShootersCase}};

}  // namespace

}  // namespace app
