// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>
#include <string>

namespace engine {
class Scene;
class ComponentClasses;
struct TileMap;
}  // namespace engine

namespace gameplay {

/// Builds a level scene from its Tiled map: the tile layers become a few merged static colliders
/// (solid rectangles, one-way strips, slope triangles) plus a LevelTerrain for drawing; every
/// map object becomes an object of its class with its fields set and its references resolved.
///
/// A map with an unknown class, an unknown or mistyped field, a value out of range, a
/// reference to a missing object or a field its class's checks refuse (a required reference left
/// empty, a route with no points) is refused as a whole: nothing is built and `error` holds one
/// line naming the map, the object and the field.
class LevelLoader {
  public:
    static bool build(engine::Scene& scene, const engine::TileMap& map,
                      const engine::ComponentClasses& classes, std::string& error);
    /// The class of the object where the hero starts.
    static constexpr const char* kStartClass = "StartPoint";
    /// Why a level map cannot be played from its start ("Level_3.tmj: no start point …", or two
    /// of them), or "" when it has exactly one start point.
    static std::string checkStart(const engine::TileMap& map);
    /// Reads assets/levels/<name>.tmj (tilesets beside it in tilesets/) and builds it, when it has
    /// one start point.
    static bool buildFile(engine::Scene& scene, const std::string& levelsFolder, const std::string& name,
                          const engine::ComponentClasses& classes, std::string& error);
    /// The map properties giving the world x of the map's left edge and the world y of its
    /// bottom edge, in tiles (default 0): an arena built round the world's origin lies left of
    /// it, and its floor may be deeper than the ground over y 0.
    static constexpr const char* kOriginX = "originX";
    static constexpr const char* kOriginY = "originY";
    static int originX(const engine::TileMap& map);
    static int originY(const engine::TileMap& map);
    /// Map pixels (y down) to world units (y up), shifted by the map's origin.
    static glm::vec2 toWorld(const engine::TileMap& map, double px, double py);
};

}  // namespace gameplay
