// SPDX-License-Identifier: MIT
#include "engine/physics/layers.h"

namespace engine {

namespace {
struct Named {
    int layer;
    std::string_view name;
};
constexpr Named kNames[] = {
    {Layers::Default, "Default"},     {Layers::IgnoreRaycast, "IgnoreRaycast"}, {Layers::Ground, "Ground"},
    {Layers::Player, "Player"},       {Layers::Enemy, "Enemy"},                 {Layers::HeroBullet, "HeroBullet"},
    {Layers::Spirit, "Spirit"},       {Layers::Shootable, "Shootable"},         {Layers::DeadEnemy, "DeadEnemy"},
    {Layers::EnemyBullet, "EnemyBullet"}, {Layers::Ragdoll, "Ragdoll"},
};
}  // namespace

Layers::Layers() {
    rows_.fill(kAll);
    // The collision matrix. Everything meets everything except:
    // hero bullets hit neither the spirit's detection volume, nor the hero, nor each other, nor the
    // hero's ragdoll, and pass dead enemies (a dead enemy must not die and pay again).
    for (int other : {Spirit, Player, HeroBullet, Ragdoll, DeadEnemy, EnemyBullet}) setCollides(HeroBullet, other, false);
    // Enemy shots hurt the hero only; they pass enemies and other shots.
    for (int other : {Enemy, Shootable, EnemyBullet, DeadEnemy, Spirit}) setCollides(EnemyBullet, other, false);
    // The detection volume only looks for targets; the hero and his ragdoll are no targets.
    for (int other : {Player, Ragdoll, Spirit}) setCollides(Spirit, other, false);
    // A dead enemy falls through the level's living: it keeps meeting terrain only.
    for (int other : {Player, Enemy, Shootable, DeadEnemy, Spirit, Ragdoll}) setCollides(DeadEnemy, other, false);
    // The ragdoll of a dying hero does not push the next hero around.
    setCollides(Ragdoll, Player, false);
}

bool Layers::collides(int a, int b) const {
    if (!valid(a) || !valid(b)) return false;
    return (rows_[a] >> b) & 1u;
}

void Layers::setCollides(int a, int b, bool on) {
    if (!valid(a) || !valid(b)) return;
    if (on) {
        rows_[a] |= 1u << b;
        rows_[b] |= 1u << a;
    } else {
        rows_[a] &= ~(1u << b);
        rows_[b] &= ~(1u << a);
    }
}

std::uint32_t Layers::collisionMask(int layer) const { return valid(layer) ? rows_[layer] : 0u; }

std::uint32_t Layers::mask(std::initializer_list<int> layers) {
    std::uint32_t m = 0;
    for (int l : layers)
        if (valid(l)) m |= 1u << l;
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

}  // namespace engine
