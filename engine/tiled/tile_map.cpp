// SPDX-License-Identifier: MIT
#include "engine/tiled/tile_map.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/bounded_reader.h"

namespace engine {

namespace {

using nlohmann::json;
// Turns the JSON text of a Tiled map into a TileMap, or into one error line saying where it went
// wrong. parse reads the map's size, then its tilesets, then its layers; the small helpers each
// read one piece and throw Bad on a broken rule, which parse catches and turns into the error
// text. Tilesets have to come before layers because checkTiles looks up each tile id in them. The
// lookups on a finished map share its rule: a tile belongs to the tileset with the highest
// firstGid not above its id.
constexpr std::uint32_t kFlipMask = 0x1FFFFFFFu;  // the top three bits of a gid are flip flags
constexpr double kMaxCoordinate = 1e7;

// Carries a finished message, place included, from any depth of the helpers up to parse, which
// catches it.
struct Bad : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A map or tileset text within the size and nesting limits, parsed.
json parseBounded(const std::string& text, const std::string& where) {
    // The limits are tested before the JSON parser sees the text. External tilesets pass through
    // here too, so they obey the same limits as the map.
    if (std::string why = BoundedReader::check(text, TileMapParser::kMaxFileBytes); !why.empty())
        throw Bad(where + " " + why);
    return json::parse(text);
}

const json& member(const json& j, const char* key, const std::string& where) {
    // find gives end() for a value that is not an object as well, so such a value is reported as a
    // missing key. The returned reference points into j and lives no longer than it.
    auto it = j.find(key);
    if (it == j.end()) throw Bad(where + ": missing \"" + key + "\"");
    return *it;
}

// A NaN fallback marks the key as required; any other fallback makes it optional. A key that is
// present but not a number is refused either way.
double number(const json& j, const char* key, const std::string& where, double fallback = NAN) {
    auto it = j.find(key);
    if (it == j.end()) {
        if (std::isnan(fallback)) throw Bad(where + ": missing \"" + key + "\"");
        return fallback;
    }
    if (!it->is_number()) throw Bad(where + ": \"" + key + "\" must be a number");
    double v = it->get<double>();
    if (!std::isfinite(v) || std::abs(v) > kMaxCoordinate)
        throw Bad(where + ": \"" + key + "\" is out of range");
    return v;
}

int integer(const json& j, const char* key, const std::string& where, int lo, int hi) {
    double v = number(j, key, where);
    // The test is made on the double, before the cast, so the cast cannot overflow. 3.0 passes as
    // 3 and 3.5 is refused. Since number has already run, its coordinate limit applies here as
    // well, even where hi is larger.
    if (v != std::floor(v) || v < lo || v > hi)
        throw Bad(where + ": \"" + key + "\" must be a whole number from " + std::to_string(lo) + " to " +
                  std::to_string(hi));
    return static_cast<int>(v);
}

std::string text(const json& j, const char* key, const std::string& where, bool required = false) {
    auto it = j.find(key);
    if (it == j.end()) {
        if (required) throw Bad(where + ": missing \"" + key + "\"");
        // An absent optional key looks the same as an empty text, which callers use to try a
        // second key or a default.
        return {};
    }
    if (!it->is_string()) throw Bad(where + ": \"" + key + "\" must be text");
    return it->get<std::string>();
}

std::vector<TiledProperty> properties(const json& j, const std::string& where) {
    std::vector<TiledProperty> out;
    auto it = j.find("properties");
    if (it == j.end()) return out;
    if (!it->is_array()) throw Bad(where + ": \"properties\" must be an array");
    for (const json& p : *it) {
        if (!p.is_object()) throw Bad(where + ": a property must be an object");
        TiledProperty prop;
        prop.name = text(p, "name", where, true);
        std::string at = where + ": property \"" + prop.name + "\"";
        prop.type = text(p, "type", at);
        if (prop.type.empty()) prop.type = "string";
        // The value is kept as raw JSON and is not compared with the declared type;
        // ComponentClasses::apply later checks it against the field it is meant for.
        prop.value = member(p, "value", at);
        if (prop.value.is_number_float() && !std::isfinite(prop.value.get<double>()))
            throw Bad(at + ": not a finite number");
        out.push_back(std::move(prop));
    }
    return out;
}

std::vector<TiledPoint> points(const json& j, const std::string& where) {
    if (!j.is_array()) throw Bad(where + " must be an array of points");
    // The count is checked before any point is read, which bounds the work and memory spent on one
    // shape.
    if (j.size() > 4096) throw Bad(where + " has too many points");
    std::vector<TiledPoint> out;
    for (const json& p : j) {
        if (!p.is_object()) throw Bad(where + ": a point must be an object");
        out.push_back({number(p, "x", where), number(p, "y", where)});
    }
    return out;
}

TiledObject object(const json& j, const std::string& layerWhere) {
    if (!j.is_object()) throw Bad(layerWhere + ": an object must be a JSON object");
    TiledObject o;
    // The id is read first so that later errors can name the object, as in "object 12".
    o.id = integer(j, "id", layerWhere, 0, 1 << 30);
    std::string where = layerWhere + ": object " + std::to_string(o.id);
    o.name = text(j, "name", where);
    o.type = text(j, "type", where);
    // The class name may stand under either key; "type" wins when it is not empty.
    if (o.type.empty()) o.type = text(j, "class", where);
    o.x = number(j, "x", where);
    o.y = number(j, "y", where);
    o.width = number(j, "width", where, 0);
    o.height = number(j, "height", where, 0);
    o.rotation = number(j, "rotation", where, 0);
    if (o.width < 0 || o.height < 0) throw Bad(where + ": negative size");
    // value falls back only when the key is absent. A value of the wrong kind, such as text,
    // throws a JSON exception that parse reports.
    o.point = j.value("point", false);
    o.ellipse = j.value("ellipse", false);
    o.visible = j.value("visible", true);
    if (auto it = j.find("polygon"); it != j.end()) o.polygon = points(*it, where + ": polygon");
    if (auto it = j.find("polyline"); it != j.end()) o.polyline = points(*it, where + ": polyline");
    o.properties = properties(j, where);
    return o;
}

TiledTileset tileset(const json& j, const std::string& where) {
    if (!j.is_object()) throw Bad(where + " must be an object");
    TiledTileset t;
    t.name = text(j, "name", where);
    t.tileCount = integer(j, "tilecount", where, 0, 1 << 20);
    if (auto it = j.find("tiles"); it != j.end()) {
        if (!it->is_array()) throw Bad(where + ": \"tiles\" must be an array");
        for (const json& tile : *it) {
            // These ids are local to the tileset and start at 0, unlike the gids in layers, which
            // are offset by firstGid.
            int id = integer(tile, "id", where, 0, 1 << 20);
            std::string tw = where + ": tile " + std::to_string(id);
            std::string type = text(tile, "type", tw);
            if (type.empty()) type = text(tile, "class", tw);
            // Only tiles with a class or properties get an entry, so a lookup must allow for a
            // tile that has none.
            if (!type.empty()) t.tileTypes[id] = type;
            auto props = properties(tile, tw);
            if (!props.empty()) t.tileProperties[id] = std::move(props);
        }
    }
    return t;
}

// Every tile of a layer comes from one of the map's tilesets and lies within it: a tile that
// does not would silently be left out of the level.
void checkTiles(const TileMap& m, const TiledTileLayer& layer, const std::string& where) {
    for (std::size_t i = 0; i < layer.gids.size(); ++i) {
        const std::uint32_t gid = layer.gids[i];
        // 0 marks an empty cell and belongs to no tileset.
        if (gid == 0) continue;
        const TiledTileset* ts = nullptr;
        // Picks the highest firstGid not above gid, whatever order the tilesets are listed in.
        // With firstGid 1 and 101, gid 105 goes to the second one as local tile 4.
        for (const auto& s : m.tilesets)
            if (s.firstGid <= gid && (!ts || s.firstGid > ts->firstGid)) ts = &s;
        // Local ids run from 0 to tileCount - 1. With firstGid 101 and 20 tiles, gid 120 gives 19
        // and passes, while gid 121 gives 20 and is refused.
        if (ts && gid - ts->firstGid < static_cast<std::uint32_t>(ts->tileCount)) continue;
        // Cells are stored row by row, so in a layer 10 wide index 23 is column 3, row 2. parse
        // has already required a width of at least 1, so the division is defined.
        const std::size_t w = static_cast<std::size_t>(layer.width);
        std::string at = where + ": the tile at column " + std::to_string(i % w) + ", row " +
                         std::to_string(i / w) + " has id " + std::to_string(gid);
        if (!ts) throw Bad(at + ", which no tileset of the map holds");
        const std::string name = "tileset \"" + (ts->source.empty() ? ts->name : ts->source) + "\"";
        // Handled apart because an empty tileset has no id range to print: its last id would come
        // out below its first.
        if (ts->tileCount == 0) throw Bad(at + ", but " + name + " has no tiles");
        throw Bad(at + ", beyond " + name + " (ids " + std::to_string(ts->firstGid) + " to " +
                  std::to_string(ts->firstGid + ts->tileCount - 1) + ")");
    }
}

}  // namespace

const TiledProperty* TiledObject::property(const std::string& n) const {
    // Names must match exactly, and the first of any duplicates is returned. The pointer is into
    // this object's vector.
    for (const auto& p : properties)
        if (p.name == n) return &p;
    return nullptr;
}

const TiledProperty* TileMap::property(const std::string& n) const {
    for (const auto& p : properties)
        if (p.name == n) return &p;
    return nullptr;
}

const TiledTileset* TileMap::tilesetOf(std::uint32_t gid, int* localId) const {
    // Callers may pass an id with its flip bits still set: 0x80000005 is looked up as 5.
    gid &= kFlipMask;
    if (gid == 0) return nullptr;
    const TiledTileset* best = nullptr;
    for (const auto& t : tilesets)
        if (t.firstGid <= gid && (!best || t.firstGid > best->firstGid)) best = &t;
    if (!best) return nullptr;
    int local = static_cast<int>(gid - best->firstGid);
    // A tileCount of 0 turns the upper limit off here, whereas checkTiles refuses a layer tile
    // from such a tileset.
    if (best->tileCount > 0 && local >= best->tileCount) return nullptr;
    // Written only on success; on a null result the caller's variable keeps its old value.
    if (localId) *localId = local;
    return best;
}

std::string TileMap::tileType(std::uint32_t gid) const {
    int local = 0;
    const TiledTileset* t = tilesetOf(gid, &local);
    // An empty result stands both for an id in no tileset and for a tile without a class.
    if (!t) return {};
    auto it = t->tileTypes.find(local);
    return it == t->tileTypes.end() ? std::string() : it->second;
}

const TiledObject* TileMap::objectById(int id) const {
    // Searches layer by layer in map order, so if an id occurs twice the first object is returned.
    for (const auto& l : objectLayers)
        for (const auto& o : l.objects)
            if (o.id == id) return &o;
    return nullptr;
}

std::optional<TileMap> TileMapParser::parse(const std::string& textIn, const std::string& mapName,
                                            std::string& error, const TilesetReader& readTileset) {
    try {
        const std::string& where = mapName;
        json j = parseBounded(textIn, where);
        if (!j.is_object()) throw Bad(where + ": not a map object");
        if (text(j, "orientation", where) != "orthogonal")
            throw Bad(where + ": only orthogonal maps are supported");
        // Infinite maps store their tiles in chunks rather than in the single data array that the
        // layer code below reads.
        if (j.value("infinite", false)) throw Bad(where + ": infinite maps are not supported");
        TileMap m;
        m.name = mapName;
        m.width = integer(j, "width", where, 1, kMaxTiles);
        m.height = integer(j, "height", where, 1, kMaxTiles);
        m.tileWidth = integer(j, "tilewidth", where, 1, 1024);
        m.tileHeight = integer(j, "tileheight", where, 1, 1024);
        m.properties = properties(j, where);
        if (auto it = j.find("tilesets"); it != j.end()) {
            if (!it->is_array()) throw Bad(where + ": \"tilesets\" must be an array");
            for (const json& ts : *it) {
                if (!ts.is_object()) throw Bad(where + ": a tileset must be an object");
                auto firstGid = static_cast<std::uint32_t>(integer(ts, "firstgid", where, 1, 1 << 28));
                std::string source = text(ts, "source", where);
                TiledTileset t;
                if (!source.empty()) {
                    std::string tw = where + ": tileset \"" + source + "\"";
                    // The reader is optional. Without one, a map that names an external tileset
                    // fails just as if the file could not be read.
                    std::optional<std::string> body = readTileset ? readTileset(source) : std::nullopt;
                    if (!body) throw Bad(tw + " cannot be read");
                    t = tileset(parseBounded(*body, tw), tw);
                } else {
                    t = tileset(ts, where + ": tileset");
                }
                // Both come from the map's entry, not from the tileset's own data, because the
                // same external tileset can start at a different id in each map.
                t.firstGid = firstGid;
                t.source = source;
                m.tilesets.push_back(std::move(t));
            }
        }
        const json& layers = member(j, "layers", where);
        if (!layers.is_array()) throw Bad(where + ": \"layers\" must be an array");
        std::size_t objectCount = 0;
        // Counts the objects of all listed layers before building any, so a map over the limit is
        // refused early. Malformed entries are passed over here and left to the loop below.
        for (const json& l : layers)
            if (auto it = l.is_object() ? l.find("objects") : l.end(); it != l.end() && it->is_array())
                objectCount += it->size();
        if (objectCount > kMaxObjects)
            throw Bad(where + ": " + std::to_string(objectCount) + " objects, more than the " +
                      std::to_string(kMaxObjects) + " a map may have");
        for (const json& l : layers) {
            if (!l.is_object()) throw Bad(where + ": a layer must be an object");
            std::string type = text(l, "type", where, true);
            std::string name = text(l, "name", where);
            std::string lw = where + ": layer \"" + name + "\"";
            if (type == "tilelayer") {
                TiledTileLayer t;
                t.name = name;
                t.width = integer(l, "width", lw, 1, kMaxTiles);
                t.height = integer(l, "height", lw, 1, kMaxTiles);
                if (t.width != m.width || t.height != m.height)
                    throw Bad(lw + ": size differs from the map's");
                // The contains test has to come first, since indexing a const JSON object with an
                // absent key is undefined.
                if (l.contains("encoding") && l["encoding"] != "csv")
                    throw Bad(lw + ": save tile layers as CSV (array) data");
                const json& data = member(l, "data", lw);
                // The cast makes the multiplication run in size_t, so large sizes cannot overflow
                // int.
                if (!data.is_array() || data.size() != static_cast<std::size_t>(t.width) * t.height)
                    throw Bad(lw + ": \"data\" must hold width × height tiles");
                t.gids.reserve(data.size());
                for (const json& g : data) {
                    // Both integer kinds are accepted as long as the value is not negative; 5.0 is
                    // a float and is refused.
                    if (!g.is_number_unsigned() && !(g.is_number_integer() && g.get<long long>() >= 0))
                        throw Bad(lw + ": a tile must be a whole number >= 0");
                    // Flip flags are dropped here, so a tile written as 2147483653 is stored as
                    // plain 5 and its flipping is not kept.
                    t.gids.push_back(static_cast<std::uint32_t>(g.get<std::uint64_t>()) & kFlipMask);
                }
                // Needs the complete gids and the map's tilesets, and runs before the layer is
                // moved into m.
                checkTiles(m, t, lw);
                t.properties = properties(l, lw);
                m.tileLayers.push_back(std::move(t));
            } else if (type == "objectgroup") {
                TiledObjectLayer o;
                o.name = name;
                const json& objs = member(l, "objects", lw);
                if (!objs.is_array()) throw Bad(lw + ": \"objects\" must be an array");
                for (const json& ob : objs) o.objects.push_back(object(ob, lw));
                o.properties = properties(l, lw);
                m.objectLayers.push_back(std::move(o));
            } else if (type != "imagelayer" && type != "group") {
                // Image layers and groups are accepted but add nothing to the map, so layers
                // nested inside a group are not read.
                throw Bad(lw + ": unknown layer type \"" + type + "\"");
            }
        }
        return m;
    } catch (const Bad& e) {
        // error is written only on failure. A message from Bad already names the place, so it is
        // passed on unchanged.
        error = e.what();
    } catch (const nlohmann::json::exception& e) {
        // Catches syntax errors from the JSON parser and wrong kinds of value met by calls such as
        // value; those messages lack the map's name, so it is put in front.
        error = mapName + ": not a valid map: " + e.what();
    }
    return std::nullopt;
}

}  // namespace engine
