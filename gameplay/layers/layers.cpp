// SPDX-License-Identifier: MIT
#include "gameplay/layers/layers.h"

namespace gameplay {

namespace {
struct Named {
    int layer;
    std::string_view name;
};
constexpr Named kNames[] = {
    {Layers::Default, "Default"},     {Layers::IgnoreRaycast, "IgnoreRaycast"},
    {Layers::Ground, "Ground"},       {Layers::Player, "Player"},
    {Layers::Enemy, "Enemy"},         {Layers::HeroBullet, "HeroBullet"},
    {Layers::Spirit, "Spirit"},       {Layers::Shootable, "Shootable"},
    {Layers::DeadEnemy, "DeadEnemy"}, {Layers::EnemyBullet, "EnemyBullet"},
    {Layers::Ragdoll, "Ragdoll"},
};
}  // namespace

engine::CollisionMatrix Layers::matrix() {
    engine::CollisionMatrix m;
    // Everything meets everything except:
    // hero bullets hit neither the spirit's detection volume, nor the hero, nor each other, nor the
    // hero's ragdoll, and pass dead enemies (a dead enemy must not die and pay again).
    for (int other : {Spirit, Player, HeroBullet, Ragdoll, DeadEnemy, EnemyBullet})
        m.setCollides(HeroBullet, other, false);
    // Enemy shots hurt the hero only; they pass enemies and other shots.
    for (int other : {Enemy, Shootable, EnemyBullet, DeadEnemy, Spirit})
        m.setCollides(EnemyBullet, other, false);
    // The detection volume only looks for targets; the hero and his ragdoll are no targets.
    for (int other : {Player, Ragdoll, Spirit}) m.setCollides(Spirit, other, false);
    // A dead enemy falls through the level's living: it keeps meeting terrain only.
    for (int other : {Player, Enemy, Shootable, DeadEnemy, Spirit, Ragdoll})
        m.setCollides(DeadEnemy, other, false);
    // The ragdoll of a dying hero does not push the next hero around.
    m.setCollides(Ragdoll, Player, false);
    return m;
}

std::string_view Layers::name(int layer) {
    for (const auto& n : kNames)
        if (n.layer == layer) return n.name;
    return {};
}

int Layers::fromName(std::string_view name) {
    for (const auto& n : kNames)
        if (n.name == name) return n.layer;
    return -1;
}

}  // namespace gameplay
