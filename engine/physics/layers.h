// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

/// The named physics layers and the collision matrix: which layers meet which. An object's layer
/// (Object::layer) decides for all its colliders. The defaults are written down in layers.cpp, in
/// one place; a scene may change a pair with setCollides.
class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr std::uint32_t kAll = 0xffffffffu;

    // The layers the game names. Numbers are stable: level files store them.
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
    static constexpr int Ragdoll = 16;     ///< limbs of a dead hero

    Layers();

    bool collides(int a, int b) const;
    void setCollides(int a, int b, bool on);
    /// Mask of the layers that meet `layer`.
    std::uint32_t collisionMask(int layer) const;
    static std::uint32_t mask(std::initializer_list<int> layers);
    static bool valid(int layer) { return layer >= 0 && layer < kCount; }
    /// Name of a layer ("Ground"), or "" for an unnamed one.
    static std::string_view name(int layer);
    /// Layer number of a name, or -1.
    static int fromName(std::string_view name);

private:
    std::array<std::uint32_t, kCount> rows_{};
};

}  // namespace engine
