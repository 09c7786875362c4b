// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace gameplay {

/// The blocks of a level's tile layers, kept for drawing: one entry per painted tile, in world
/// units (one tile = one unit, y up). The colliders are built separately, merged.
class LevelTerrain : public engine::Component {
  public:
    enum class Kind { SolidTop, Solid, OneWay, SlopeUp, SlopeDown, Decoration };
    struct Block {
        glm::ivec2 cell;  ///< lower-left corner in world units
        Kind kind;
        int tile;  ///< local tile id in its tileset (which picture)
    };

    /// A merged run of tiles, in world units: lower-left corner and size.
    struct Box {
        glm::vec2 min, size;
    };

    std::string theme = "meadow";  ///< meadow (1–20), canyon (21–40), crystal (41–60)
    std::vector<Block> blocks;
    std::vector<Box> solids, oneWays;  ///< the merged rectangles the colliders were built from
    glm::ivec2 size{0};                ///< map size in tiles
    glm::ivec2 origin{0};              ///< world x and y of the map's lower-left corner
    int colliderCount = 0;             ///< merged colliders built for the blocks
};

}  // namespace gameplay
