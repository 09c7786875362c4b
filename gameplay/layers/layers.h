// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "engine/physics/collision_matrix.h"

namespace gameplay {

/// The game's named physics layers and its collision matrix. Numbers are stable: level files
/// store them.
class Layers {
  public:
    static constexpr int kCount = engine::CollisionMatrix::kCount;
    static constexpr std::uint32_t kAll = engine::CollisionMatrix::kAll;

    static constexpr int Default = 0;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int Ground = 8;       ///< level terrain, platforms, walls
    static constexpr int Player = 9;       ///< the hero
    static constexpr int Enemy = 10;       ///< enemy bodies that hurt by contact (not shootable)
    static constexpr int HeroBullet = 11;  ///< the spirit's bullets
    static constexpr int Spirit = 12;      ///< the spirit's detection volume
    static constexpr int Shootable = 13;   ///< bodies hero bullets can hit
    static constexpr int DeadEnemy = 14;   ///< enemies after death: bullets pass them
    static constexpr int EnemyBullet = 15;
    static constexpr int Ragdoll = 16;  ///< limbs of a dead hero

    /// The matrix every game scene's physics world starts from, written down in one place.
    static engine::CollisionMatrix matrix();
    static std::uint32_t mask(std::initializer_list<int> layers) {
        return engine::CollisionMatrix::mask(layers);
    }
    static bool valid(int layer) { return engine::CollisionMatrix::valid(layer); }
    /// Name of a layer ("Ground"), or "" for an unnamed one.
    static std::string_view name(int layer);
    /// Layer number of a name, or -1.
    static int fromName(std::string_view name);
};

}  // namespace gameplay
