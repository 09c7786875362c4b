// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// A custom property of a Tiled map, layer, tile or object.
struct TiledProperty {
    std::string name;
    std::string type;  ///< "string", "int", "float", "bool", "color", "file", "object"
    nlohmann::json value;
};

struct TiledPoint {
    double x = 0, y = 0;
};

/// One object of an object layer, in Tiled's pixel coordinates (origin top-left, y down).
struct TiledObject {
    int id = 0;
    std::string name;
    std::string type;  ///< the class of the object (the template it names)
    double x = 0, y = 0, width = 0, height = 0, rotation = 0;
    bool point = false, ellipse = false, visible = true;
    std::vector<TiledPoint> polygon, polyline;  ///< relative to (x, y)
    std::vector<TiledProperty> properties;

    const TiledProperty* property(const std::string& n) const;
};

struct TiledTileLayer {
    std::string name;
    int width = 0, height = 0;
    std::vector<std::uint32_t> gids;  ///< row-major from the top row, flip flags removed; 0 = empty
    std::vector<TiledProperty> properties;
    std::uint32_t at(int col, int row) const { return gids[static_cast<std::size_t>(row) * width + col]; }
};

struct TiledObjectLayer {
    std::string name;
    std::vector<TiledObject> objects;
    std::vector<TiledProperty> properties;
};

/// A tileset's tiles with their classes ("solid", "oneway", "slope" …) and properties.
struct TiledTileset {
    std::uint32_t firstGid = 1;
    std::string name, source;
    int tileCount = 0;
    std::map<int, std::string> tileTypes;  ///< local tile id → class
    std::map<int, std::vector<TiledProperty>> tileProperties;
};

/// A parsed Tiled JSON map (.tmj), orthogonal, finite.
struct TileMap {
    std::string name;
    int width = 0, height = 0;          ///< in tiles
    int tileWidth = 0, tileHeight = 0;  ///< pixels
    std::vector<TiledTileLayer> tileLayers;
    std::vector<TiledObjectLayer> objectLayers;
    std::vector<TiledTileset> tilesets;
    std::vector<TiledProperty> properties;

    /// The tileset and local id of a gid, or nullptr for 0 and unknown gids.
    const TiledTileset* tilesetOf(std::uint32_t gid, int* localId = nullptr) const;
    /// The class of the tile at a gid ("" when none).
    std::string tileType(std::uint32_t gid) const;
    const TiledObject* objectById(int id) const;
    const TiledProperty* property(const std::string& n) const;
};

/// Reads .tmj maps and .tsj tilesets. Every error names the map and where in it the problem is;
/// numbers must be finite and sizes sane, so that nothing odd reaches the physics.
class TileMapParser {
  public:
    /// Reads the text of an external tileset given its "source" path as written in the map.
    using TilesetReader = std::function<std::optional<std::string>(const std::string& source)>;

    static constexpr int kMaxTiles = 4096;  ///< per side
    /// Objects in all layers together: forty times the fullest level, and few enough that the
    /// physics stays quick even when every object overlaps every other one.
    static constexpr std::size_t kMaxObjects = 2000;
    /// Bytes of a map or tileset file; the biggest level is a few tens of kilobytes.
    static constexpr std::size_t kMaxFileBytes = 16u << 20;

    /// Parses `text`; on failure returns nullopt and sets `error` to one line.
    static std::optional<TileMap> parse(const std::string& text, const std::string& mapName,
                                        std::string& error, const TilesetReader& readTileset = {});
};

}  // namespace engine
