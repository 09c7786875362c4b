// SPDX-License-Identifier: MIT
#include "gameplay/level/level_loader.h"

#include <algorithm>
#include <map>

#include "engine/core/bounded_reader.h"
#include "engine/core/build_scope.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/polygon_collider.h"
#include "engine/tiled/component_classes.h"
#include "engine/tiled/tile_map.h"
#include "gameplay/layers/layers.h"
#include "gameplay/level/level_terrain.h"
#include "gameplay/level/map_shape.h"

namespace gameplay {

using engine::TileMap;

namespace {

using Kind = LevelTerrain::Kind;

// Turns a parsed Tiled map into scene objects and static terrain, or refuses it with one line of
// error. buildFile reads and parses the map, checks its start point and calls build, which
// validates classes and field names, creates the objects, fills their fields, links references and
// runs the class checks. Terrain comes last: tiles are sorted by class here, marked in grids, and
// merged into rectangles that become colliders. Tiled counts pixels and rows downwards while the
// world counts units upwards, so the y axis is flipped wherever map data enters.
bool kindOf(const std::string& cls, int localId, Kind& out) {
    if (cls == "solid")
        out = localId == 0 ? Kind::SolidTop : Kind::Solid;
    else if (cls == "oneway")
        out = Kind::OneWay;
    else if (cls == "slope_up")
        out = Kind::SlopeUp;
    else if (cls == "slope_down")
        out = Kind::SlopeDown;
    else if (cls == "decoration")
        out = Kind::Decoration;
    else
        return false;
    return true;
}

struct Run {
    int x0, x1, y0, y1;  // [x0, x1) × [y0, y1) in world cells
};

/// Merges filled cells into few rectangles: runs along each row, then runs of equal extent
/// stacked over consecutive rows.
std::vector<Run> mergeCells(const std::vector<std::vector<bool>>& filled, int w, int h) {
    // `open` holds rectangles whose top edge touches the row being scanned, `done` those that can
    // grow no more. With cells 0 to 3 filled in rows 0 and 1 and cells 0 to 1 in row 2, the result
    // is {0, 4, 0, 2} and {0, 2, 2, 3}.
    std::vector<Run> done, open;
    for (int y = 0; y < h; ++y) {  // world rows from the bottom
        std::vector<Run> row;
        for (int x = 0; x < w;) {
            if (!filled[y][x]) {
                ++x;
                continue;
            }
            int s = x;
            while (x < w && filled[y][x]) ++x;
            row.push_back({s, x, y, y + 1});
        }
        std::vector<Run> next;
        for (Run& r : row) {
            // Only a run with exactly the same left and right ends extends a rectangle; a wider or
            // narrower one starts a new rectangle, so the results never overlap.
            auto it = std::find_if(open.begin(), open.end(),
                                   [&](const Run& o) { return o.x0 == r.x0 && o.x1 == r.x1 && o.y1 == y; });
            if (it != open.end()) {
                it->y1 = y + 1;
                next.push_back(*it);
                open.erase(it);
            } else {
                next.push_back(r);
            }
        }
        // What is left in `open` found no matching run in this row, so it is finished.
        done.insert(done.end(), open.begin(), open.end());
        open = std::move(next);
    }
    // Rectangles that reach the top row are still open when the loop ends.
    done.insert(done.end(), open.begin(), open.end());
    return done;
}

void buildTerrain(engine::Scene& scene, const TileMap& map) {
    engine::Object& root = scene.createObject("Terrain");
    root.setLayer(gameplay::Layers::Ground);
    auto& terrain = root.addComponent<LevelTerrain>();
    terrain.size = {map.width, map.height};
    const int ox = LevelLoader::originX(map), oy = LevelLoader::originY(map);
    terrain.origin = {ox, oy};
    // The theme comes from the map's "theme" text, else from the first tileset's name, else it
    // stays at LevelTerrain's default.
    if (const auto* p = map.property("theme"); p && p->value.is_string())
        terrain.theme = p->value.get<std::string>();
    else if (!map.tilesets.empty() && !map.tilesets[0].name.empty())
        terrain.theme = map.tilesets[0].name;

    const int w = map.width, h = map.height;
    // The grids are indexed [y][x] from the map's own lower-left corner, without the origin, since
    // negative world cells could not be indices. They are shared by the tile layers, so a cell
    // that is solid in two layers still gives one collider.
    std::vector<std::vector<bool>> solid(h, std::vector<bool>(w, false)), oneWay = solid;
    for (const auto& layer : map.tileLayers) {
        for (int row = 0; row < h; ++row)
            for (int col = 0; col < w; ++col) {
                std::uint32_t gid = layer.at(col, row);
                int local = 0;
                const engine::TiledTileset* ts = map.tilesetOf(gid, &local);
                if (!ts) continue;
                auto it = ts->tileTypes.find(local);
                Kind kind;
                // Tiles without a class, or with one kindOf does not know, are neither drawn nor
                // solid.
                if (it == ts->tileTypes.end() || !kindOf(it->second, local, kind)) continue;
                // Tiled's row 0 is the top one: in a map 10 tiles high, row 9 becomes y 0.
                const int y = h - 1 - row;
                terrain.blocks.push_back({{col + ox, y + oy}, kind, local});
                if (kind == Kind::SolidTop || kind == Kind::Solid) solid[y][col] = true;
                if (kind == Kind::OneWay) oneWay[y][col] = true;
                if (kind == Kind::SlopeUp || kind == Kind::SlopeDown) {
                    float x0 = static_cast<float>(col + ox), y0 = static_cast<float>(y + oy);
                    // Corners run counter-clockwise. An upward slope has its right angle at the
                    // lower right, a downward one at the lower left. Slopes are not merged; a
                    // slope tile gets its own collider.
                    std::vector<glm::vec2> tri =
                        kind == Kind::SlopeUp
                            ? std::vector<glm::vec2>{{x0, y0}, {x0 + 1, y0}, {x0 + 1, y0 + 1}}
                            : std::vector<glm::vec2>{{x0, y0}, {x0 + 1, y0}, {x0, y0 + 1}};
                    root.addComponent<engine::PolygonCollider>(std::move(tri));
                    ++terrain.colliderCount;
                }
            }
    }
    for (Run r : mergeCells(solid, w, h)) {
        // The origin is added only now, after merging, to move the rectangle from grid cells to
        // world cells.
        r.x0 += ox, r.x1 += ox, r.y0 += oy, r.y1 += oy;
        auto& box = root.addComponent<engine::BoxCollider>(glm::vec3(r.x1 - r.x0, r.y1 - r.y0, 1.0f));
        // The collider belongs to the root object, so its centre carries the position: a run from
        // x -3 to 5 is 8 wide with its centre at 1.
        box.setCenter({(r.x0 + r.x1) * 0.5f, (r.y0 + r.y1) * 0.5f, 0.0f});
        terrain.solids.push_back({{r.x0, r.y0}, {r.x1 - r.x0, r.y1 - r.y0}});
        ++terrain.colliderCount;
    }
    // One-way strips: the top 0.3 of the tile, so the hero stands on the plank's surface.
    for (Run r : mergeCells(oneWay, w, h)) {
        r.x0 += ox, r.x1 += ox, r.y0 += oy, r.y1 += oy;
        // Stacked one-way rows were merged into one rectangle, but each row has a surface of its
        // own, so the rectangle is split again: y0 2 and y1 4 give strips at 2.85 and 3.85.
        for (int y = r.y0; y < r.y1; ++y) {
            auto& box = root.addComponent<engine::BoxCollider>(glm::vec3(r.x1 - r.x0, 0.3f, 1.0f));
            // A centre at 0.85 with a height of 0.3 covers 0.7 to 1.0 of the tile.
            box.setCenter({(r.x0 + r.x1) * 0.5f, y + 0.85f, 0.0f});
            box.setOneWay(true);
            terrain.oneWays.push_back({{r.x0, static_cast<float>(y)}, {r.x1 - r.x0, 1.0f}});
            ++terrain.colliderCount;
        }
    }
}

}  // namespace

namespace {
int intProperty(const TileMap& map, const char* name) {
    const auto* p = map.property(name);
    // A missing property, or one not stored as an integer, counts as 0.
    return p && p->value.is_number_integer() ? p->value.get<int>() : 0;
}
}  // namespace

int LevelLoader::originX(const TileMap& map) {
    return intProperty(map, kOriginX);
}

int LevelLoader::originY(const TileMap& map) {
    return intProperty(map, kOriginY);
}

// Takes the height from the bottom edge before scaling. With 32-pixel tiles, a map 20 tiles high
// and origin 0, pixel (48, 576) becomes (1.5, 2).
glm::vec2 LevelLoader::toWorld(const TileMap& map, double px, double py) {
    return {static_cast<float>(px / map.tileWidth + originX(map)),
            static_cast<float>((map.height * map.tileHeight - py) / map.tileHeight + originY(map))};
}

// Works in passes whose order matters: names are checked before anything is created, references
// are linked once every object exists, and class checks run once references are set. A failure
// after creation goes through `undo`.
bool LevelLoader::build(engine::Scene& scene, const TileMap& map, const engine::ComponentClasses& classes,
                        std::string& error) {
    // Check every object's class and fields before building anything, so a refused map leaves nothing.
    for (const auto& layer : map.objectLayers)
        for (const auto& o : layer.objects) {
            std::string where =
                map.name + ": object " + std::to_string(o.id) + (o.name.empty() ? "" : " \"" + o.name + "\"");
            if (o.type.empty()) {
                error = where + ": has no class";
                return false;
            }
            const engine::ComponentClass* cls = classes.find(o.type);
            if (!cls) {
                error = where + ": unknown class \"" + o.type + "\"";
                return false;
            }
            // Only field names are checked here; their values are judged later, when classes.apply
            // sets them.
            for (const auto& p : o.properties)
                if (!cls->fields.find(p.name)) {
                    error = where + ": field \"" + p.name + "\": " + o.type + " has no such field";
                    return false;
                }
        }

    engine::BuildScope scope(scene.engine());
    std::vector<engine::Object*> made;
    std::map<int, engine::Object*> byId;
    // References wait here until the objects are made, because one may point to an object that
    // comes later in the map.
    std::vector<engine::ComponentClasses::PendingRef> refs;
    struct Built {
        const engine::ComponentClass* cls;
        engine::Component* component;
        std::string where;
    };
    std::vector<Built> built;
    // Destroys the objects made so far. Any new failure exit below must call it, or a refused map
    // leaves objects behind.
    auto undo = [&] {
        for (engine::Object* o : made) o->destroy();
    };
    for (const auto& layer : map.objectLayers)
        for (const auto& o : layer.objects) {
            const engine::ComponentClass* cls = classes.find(o.type);
            engine::Object& obj = scene.createObject(o.name.empty() ? o.type : o.name);
            made.push_back(&obj);
            byId[o.id] = &obj;
            // An object with no width and no height is placed like a point even if it isn't marked
            // as one.
            bool point = o.point || (o.width == 0 && o.height == 0);
            // Tiled gives a rectangle's top-left corner, while the world object stands at its
            // centre, hence the half size.
            glm::vec2 at =
                point ? toWorld(map, o.x, o.y) : toWorld(map, o.x + o.width / 2, o.y + o.height / 2);
            // Outline points are relative to the object's own x and y, so an outlined object stays
            // there instead of moving to a centre.
            if (!o.polygon.empty() || !o.polyline.empty()) at = toWorld(map, o.x, o.y);
            obj.transform().setPosition({at, 0.0f});
            // Tiled turns clockwise for positive angles; with y pointing up the sign is reversed.
            if (o.rotation != 0) obj.transform().setEulerAngles({0, 0, static_cast<float>(-o.rotation)});
            // Must come before cls->build, since components such as Checkpoint read the shape's
            // size while being created.
            auto& shape = obj.addComponent<MapShape>();
            shape.mapId = o.id;
            shape.size = {static_cast<float>(o.width / map.tileWidth),
                          static_cast<float>(o.height / map.tileHeight)};
            const auto& pts = o.polygon.empty() ? o.polyline : o.polygon;
            shape.closed = !o.polygon.empty();
            // These are offsets from the object, so y is negated but neither the map's height nor
            // its origin is added.
            for (const auto& p : pts)
                shape.points.push_back(
                    {static_cast<float>(p.x / map.tileWidth), static_cast<float>(-p.y / map.tileHeight)});
            engine::Component& c = cls->build(obj);
            // An object hidden in the editor starts switched off: the level's scenes switch it on.
            if (!o.visible) obj.setActive(false);
            std::string where = map.name + ": object " + std::to_string(o.id) + " (" + o.type + ")";
            if (std::string e = classes.apply(*cls, c, o, where, refs); !e.empty()) {
                error = e;
                undo();
                return false;
            }
            // Kept for the final checks, which need the class, the component and the text that
            // names the object in an error.
            built.push_back({cls, &c, where});
        }
    // An id that is not in the map is answered with null, which leaves it to resolve to report the
    // missing object.
    if (std::string e = engine::ComponentClasses::resolve(
            refs, [&](int id) { return byId.count(id) ? byId[id] : nullptr; });
        !e.empty()) {
        error = e;
        undo();
        return false;
    }
    // Runs after the links are made; earlier, a required reference would still look empty.
    for (const Built& b : built)
        if (std::string e = b.cls->fields.runChecks(*b.component); !e.empty()) {
            error = b.where + ": " + e;
            undo();
            return false;
        }
    // Nothing after this point can refuse the map, which is why `undo` does not need to cover the
    // terrain.
    buildTerrain(scene, map);
    return true;
}

std::string LevelLoader::checkStart(const TileMap& map) {
    std::vector<int> starts;
    for (const auto& layer : map.objectLayers)
        for (const auto& o : layer.objects)
            if (o.type == kStartClass) starts.push_back(o.id);
    if (starts.empty()) return map.name + ": no start point (an object of class " + kStartClass + ")";
    if (starts.size() == 1) return {};
    std::string ids;
    // Joins the ids as a sentence would: 4, 7 and 9 become "4, 7 and 9", and two ids are joined by
    // " and " alone.
    for (std::size_t i = 0; i < starts.size(); ++i)
        ids += (i == 0 ? "" : i + 1 == starts.size() ? " and " : ", ") + std::to_string(starts[i]);
    return map.name + ": " + std::to_string(starts.size()) + " start points (objects " + ids +
           "); a level has one";
}

bool LevelLoader::buildFile(engine::Scene& scene, const std::string& folder, const std::string& name,
                            const engine::ComponentClasses& classes, std::string& error) {
    auto readFile = [](const std::string& path, std::string& why) {
        return engine::BoundedReader::readFile(path, engine::TileMapParser::kMaxFileBytes, &why);
    };
    std::string file = name + ".tmj", why;
    auto text = readFile(folder + "/" + file, why);
    if (!text) {
        error = file + " in " + folder + " " + why;
        return false;
    }
    // The parser calls back for tileset sources, and the reader leaves its reason in `why`, which
    // is added to the error below.
    auto map = engine::TileMapParser::parse(*text, file, error, [&](const std::string& src) {
        // Only tilesets inside the levels folder: a source never reaches out of it.
        if (src.find("..") != std::string::npos || (!src.empty() && src[0] == '/'))
            return std::optional<std::string>();
        return readFile(folder + "/" + src, why);
    });
    if (!map) {
        if (!why.empty()) error += " (it " + why + ")";
        return false;
    }
    // Tested before build, so a map with no start point or several leaves the scene untouched.
    if (error = checkStart(*map); !error.empty()) return false;
    return build(scene, *map, classes, error);
}

}  // namespace gameplay
