// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>
#include <memory>

namespace engine {
class Mesh;
}  // namespace engine

namespace gameplay {

/// The three looks of the worlds: a sunny grass meadow (levels 1–20), a dusk canyon of layered
/// sandstone (21–40) and an icy night of snow and glowing crystals (41–60). A theme gives the
/// sky, the light and the level pieces built in its style.
class WorldTheme {
  public:
    enum class Id { Meadow, Canyon, Crystal };
    struct Look {
        glm::vec4 skyTop, skyHorizon, skyBottom;
        glm::vec4 sun;  ///< light colour
        float sunIntensity;
        glm::vec3 sunEuler;  ///< light direction as Euler degrees
        glm::vec4 ambientSky, ambientGround;
        glm::vec4 fog;  ///< fog colour (alpha: density per metre)
        glm::vec4 top, side, side2, accent;
    };

    /// The theme of a level number (1–20, 21–40, 41–60; others clamp).
    static Id forLevel(int level);
    static const Look& look(Id id);

    /// A level block of `size` (width, height, depth) centred on the origin: body and a top
    /// layer in the theme's style. Shared per (theme, size), so equal blocks draw instanced.
    static std::shared_ptr<engine::Mesh> block(Id id, const glm::vec3& size);
    /// A thin platform slab, e.g. a one-way or moving platform.
    static std::shared_ptr<engine::Mesh> platform(Id id, const glm::vec3& size);
    /// A pushable crate.
    static std::shared_ptr<engine::Mesh> crate(Id id, float size);
    /// Background decoration: a tree (meadow), cactus (canyon) or crystal cluster (crystal),
    /// standing on the origin, about `height` tall.
    static std::shared_ptr<engine::Mesh> prop(Id id, float height, int variant = 0);
    /// A puffy cloud about `width` wide.
    static std::shared_ptr<engine::Mesh> cloud(float width);
    /// A far hill or dune, about `width` wide.
    static std::shared_ptr<engine::Mesh> hill(Id id, float width, float height);
};

}  // namespace gameplay
