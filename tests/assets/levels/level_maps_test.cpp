// SPDX-License-Identifier: MIT
// The shipped level maps against the level plan and the layout rules designers keep: each map has
// one start and a door, the plan's coins and checkpoints, only classes the game registers, its
// objects inside the map, no dip that a fallen hero cannot climb out of, checkpoints on safe
// ground, and no camera zone that loses the hero from view.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <sstream>

#include "app/level_classes.h"
#include "engine/tiled/component_classes.h"
#include "engine/tiled/tile_map.h"
#include "gameplay/camera/level_framing.h"

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& p) {
    std::ifstream f(p);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

struct PlanRow {
    int checkpoints = 0, coins = 0;
};

// The level plan (assets/levels/plan.json): each level's counts, by its number.
std::map<int, PlanRow> readPlan() {
    std::map<int, PlanRow> plan;
    const auto doc = nlohmann::json::parse(
        readFile(fs::path(SQ_SOURCE_DIR) / "assets" / "levels" / "plan.json"), nullptr, false);
    if (doc.is_discarded() || !doc.contains("levels")) return plan;
    for (const auto& row : doc["levels"])
        plan[row.at("n").get<int>()] = {row.at("checkpoints").get<int>(), row.at("coins").get<int>()};
    return plan;
}

std::optional<engine::TileMap> load(const fs::path& file, std::string& error) {
    const fs::path dir = file.parent_path();
    return engine::TileMapParser::parse(readFile(file), file.filename().string(), error,
                                        [&](const std::string& src) -> std::optional<std::string> {
                                            auto p = dir / src;
                                            if (!fs::exists(p)) return std::nullopt;
                                            return readFile(p);
                                        });
}

// Height of the solid ground stack of each column, from the bottom row up.
std::vector<int> groundHeights(const engine::TileMap& map) {
    std::vector<int> h(static_cast<std::size_t>(map.width), 0);
    const auto& layer = map.tileLayers.at(0);
    for (int x = 0; x < map.width; ++x)
        for (int row = map.height - 1; row >= 0 && map.tileType(layer.at(x, row)) == "solid"; --row) ++h[x];
    return h;
}

/// A box in world units (one tile = one unit, y up from the map's bottom row).
struct Box {
    float minX, minY, maxX, maxY;
};

/// An object's point (a point object's position, a rectangle's bottom-left) in world units.
glm::vec2 worldOf(const engine::TileMap& map, const engine::TiledObject& o) {
    return {static_cast<float>(o.x / map.tileWidth),
            static_cast<float>(map.height - (o.y + o.height) / map.tileHeight)};
}

const engine::TiledObject* refOf(const engine::TileMap& map, const engine::TiledObject& o,
                                 const char* field) {
    const engine::TiledProperty* p = o.property(field);
    return p && p->value.is_number_integer() ? map.objectById(p->value.get<int>()) : nullptr;
}

/// All the room a hazard ever takes: a strip's rectangle, a sliding spike's whole slide, a bee's
/// whole patrol, each with its body's size, a crusher's whole stroke. None for what does not hurt.
std::optional<Box> hazardReach(const engine::TileMap& map, const engine::TiledObject& o) {
    const glm::vec2 at = worldOf(map, o);
    auto sweep = [&](glm::vec2 a, glm::vec2 b, float half) {
        return Box{std::min(a.x, b.x) - half, std::min(a.y, b.y) - half, std::max(a.x, b.x) + half,
                   std::max(a.y, b.y) + half};
    };
    if (o.type == "SpikeDame")
        return Box{at.x, at.y, at.x + static_cast<float>(o.width / map.tileWidth),
                   at.y + static_cast<float>(o.height / map.tileHeight)};
    if (o.type == "SpikeMove") {
        const auto* to = refOf(map, o, "point");
        // Its point is the block's centre; a rectangle gives the block its size.
        const double size = o.width > 0 && o.height > 0 ? std::min(o.width, o.height) / map.tileWidth : 0.9;
        const glm::vec2 centre =
            o.width > 0 && o.height > 0
                ? glm::vec2(static_cast<float>((o.x + o.width / 2) / map.tileWidth),
                            static_cast<float>(map.height - (o.y + o.height / 2) / map.tileHeight))
                : at;
        return sweep(centre, to ? worldOf(map, *to) : centre, static_cast<float>(size / 2));
    }
    if (o.type == "BeeFlyEnemy") {
        const auto *a = refOf(map, o, "point1"), *b = refOf(map, o, "point2");
        const engine::TiledProperty* moveX = o.property("moveX");
        glm::vec2 from = a ? worldOf(map, *a) : at, to = b ? worldOf(map, *b) : at;
        // It patrols along one axis at its own height (or its own x).
        if (!moveX || moveX->value == true)
            from.y = to.y = at.y;
        else
            from.x = to.x = at.x;
        return sweep(from, to, 0.6f);
    }
    // Crushers: the whole column they sweep, from their top down to where they land.
    if (o.type == "BlockFallItem" || o.type == "SpikeDam") {
        float bottom = at.y;
        if (o.type == "SpikeDam") {
            if (const auto* end = refOf(map, o, "pointEnd"))
                bottom = worldOf(map, *end).y - static_cast<float>(o.height / map.tileHeight) * 0.5f;
        } else {
            for (const auto& l : map.objectLayers)
                for (const auto& zone : l.objects)
                    if (zone.type == "TriggerFall" && refOf(map, zone, "target") == &o)
                        if (const auto* down = refOf(map, zone, "pointDown"))
                            bottom =
                                worldOf(map, *down).y - static_cast<float>(o.height / map.tileHeight) * 0.5f;
        }
        return Box{at.x, bottom, at.x + static_cast<float>(o.width / map.tileWidth),
                   at.y + static_cast<float>(o.height / map.tileHeight)};
    }
    return std::nullopt;
}

bool overlaps(const Box& a, const Box& b) {
    return a.minX < b.maxX && b.minX < a.maxX && a.minY < b.maxY && b.minY < a.maxY;
}

// A revived hero stands at the checkpoint and may step off at a run: nothing that hurts comes
// within this many units of him in a third of a second, standing or jumping.
constexpr float kCheckpointClearance = 2.0f;
constexpr float kHeroHalfWidth = 0.45f, kHeroHeight = 1.4f, kJumpHeight = 2.4f;

/// Where a world point shows when the level camera aims at `aim` from `distance`: x from -1 (the
/// left edge) to 1, y from 0 (the top edge) to 1 (the bottom).
glm::vec2 viewed(glm::vec2 p, glm::vec2 aim, float distance) {
    using F = gameplay::LevelFraming;
    const float pitch = glm::radians(-F::kPitchDegrees),
                half = std::tan(glm::radians(F::kFieldOfView) * 0.5f);
    const glm::vec2 d = p - aim;
    const float depth = distance - d.y * std::sin(pitch);
    return {d.x / (depth * half * F::kAspect), 0.5f - d.y * std::cos(pitch) / (depth * half) * 0.5f};
}

/// The hero with his feet at `feet` shows whole, off the side edges and below the HUD's strip.
bool inView(glm::vec2 feet, glm::vec2 aim, float distance) {
    constexpr float kSideMargin = 0.05f;
    for (float dx : {-kHeroHalfWidth, kHeroHalfWidth})
        for (float dy : {0.0f, kHeroHeight}) {
            const glm::vec2 v = viewed(feet + glm::vec2(dx, dy), aim, distance);
            if (std::abs(v.x) > 1.0f - kSideMargin || v.y < gameplay::LevelFraming::kHudBand || v.y > 1.0f)
                return false;
        }
    return true;
}

/// The tops of solid and one-way tiles (where the hero can stand) as (x of the column, y).
std::vector<glm::vec2> standingPlaces(const engine::TileMap& map) {
    std::vector<glm::vec2> out;
    const auto& layer = map.tileLayers.at(0);
    auto standable = [&](int x, int row) {
        const std::string t = map.tileType(layer.at(x, row));
        return t == "solid" || t == "oneway";
    };
    for (int x = 0; x < map.width; ++x)
        for (int row = 0; row < map.height; ++row)
            if (standable(x, row) && (row == 0 || !standable(x, row - 1)))
                out.emplace_back(x + 0.5f, static_cast<float>(map.height - row));
    return out;
}

/// What breaks the safe-ground rule for one checkpoint, or an empty string.
std::string checkpointFault(const engine::TileMap& map, const engine::TiledObject& cp) {
    const glm::vec2 feet = worldOf(map, cp);
    const auto& layer = map.tileLayers.at(0);
    const int col = static_cast<int>(std::floor(feet.x)),
              rowBelow = map.height - static_cast<int>(std::lround(feet.y));
    const std::string under = col >= 0 && col < map.width && rowBelow >= 0 && rowBelow < map.height
                                  ? map.tileType(layer.at(col, rowBelow))
                                  : "";
    if (under != "solid" && under != "oneway")
        return "does not stand on the ground (under it: \"" + under + "\")";
    const Box keep{feet.x - kCheckpointClearance, feet.y - 0.5f, feet.x + kCheckpointClearance,
                   feet.y + kHeroHeight + kJumpHeight};
    for (const auto& l : map.objectLayers)
        for (const auto& o : l.objects)
            if (auto reach = hazardReach(map, o); reach && overlaps(*reach, keep))
                return "is within reach of " + o.type + " " + std::to_string(o.id) + " \"" + o.name + "\"";
    return {};
}

/// What breaks the in-view rule for one camera zone, or an empty string: wherever the hero stands
/// or jumps inside it, and as he steps out, the zone's framing shows him.
std::string cameraZoneFault(const engine::TileMap& map, const engine::TiledObject& zone) {
    const glm::vec2 at = worldOf(map, zone);
    const Box area{at.x, at.y, at.x + static_cast<float>(zone.width / map.tileWidth),
                   at.y + static_cast<float>(zone.height / map.tileHeight)};
    float distance = gameplay::LevelFraming::kDistance;
    if (const auto* d = zone.property("distanceToTarget");
        d && d->value.is_number() && d->value.get<float>() > 0.0f)
        distance = d->value.get<float>();
    const engine::TiledObject* target = refOf(map, zone, "target");
    char text[160];
    for (const glm::vec2 place : standingPlaces(map)) {
        // His body is in the zone from half a width before its edge to half a width past it.
        if (place.x + 0.5f < area.minX - kHeroHalfWidth || place.x - 0.5f > area.maxX + kHeroHalfWidth)
            continue;
        if (place.y < area.minY - kHeroHeight || place.y > area.maxY) continue;
        for (float x : {std::max(place.x - 0.5f, area.minX - kHeroHalfWidth), place.x,
                        std::min(place.x + 0.5f, area.maxX + kHeroHalfWidth)})
            for (float jump : {0.0f, kJumpHeight})
                for (float lead : {-gameplay::LevelFraming::kLookAhead, gameplay::LevelFraming::kLookAhead}) {
                    const glm::vec2 feet(x, place.y + jump);
                    // Without a target the camera aims ahead of him, the way he faces.
                    const glm::vec2 aim = target ? worldOf(map, *target)
                                                 : feet + glm::vec2(lead, gameplay::LevelFraming::kAimAbove);
                    if (!inView(feet, aim, distance)) {
                        std::snprintf(text, sizeof text, "loses the hero from view at x %.1f y %.1f", feet.x,
                                      feet.y);
                        return text;
                    }
                }
    }
    return {};
}

// The widest boss that walks between two points (the crystal beast) reaches this far from its
// centre; a hero knocked back from it needs this much room behind it so as not to be held
// against a wall, touching it blink after blink, where he cannot jump over it.
constexpr float kWalkingBossHalfWidth = 1.5f, kRoomBehindBoss = 2.0f * kHeroHalfWidth + 0.3f;

/// What breaks the room-behind-the-boss rule for a boss that walks and charges between `point1`
/// and `point2` (the boar, the ram, the golem, the crystal beast), or an empty string: past each end of its
/// walk the floor stays open for the hero.
std::string bossWalkFault(const engine::TileMap& map, const engine::TiledObject& boss) {
    const auto *a = refOf(map, boss, "point1"), *b = refOf(map, boss, "point2");
    if (!a || !b) return {};
    const auto& layer = map.tileLayers.at(0);
    // The exit gate is solid until the boss falls: its opening, a unit wide, stands on its point.
    std::vector<float> gates;
    for (const auto& l : map.objectLayers)
        for (const auto& o : l.objects)
            if (o.type == "DoorMoveBoss1") gates.push_back(worldOf(map, o).x);
    auto solid = [&](float x, float y) {
        for (const float g : gates)
            if (std::abs(x - g) < 0.5f && y < worldOf(map, boss).y + 1.8f) return true;
        const int col = static_cast<int>(std::floor(x)),
                  row = map.height - 1 - static_cast<int>(std::floor(y));
        return col >= 0 && col < map.width && row >= 0 && row < map.height &&
               map.tileType(layer.at(col, row)) == "solid";
    };
    const glm::vec2 p = worldOf(map, *a), q = worldOf(map, *b);
    const float lo = std::min(p.x, q.x), hi = std::max(p.x, q.x);
    char text[160];
    for (const float side : {-1.0f, 1.0f}) {
        const float back = (side < 0 ? lo : hi) + side * kWalkingBossHalfWidth;
        for (float d = 0.05f; d < kRoomBehindBoss; d += 0.1f)
            for (float up = 0.2f; up < kHeroHeight; up += 0.4f)
                if (solid(back + side * d, p.y + up)) {
                    std::snprintf(text, sizeof text, "holds the hero against the wall at x %.1f",
                                  back + side * d);
                    return text;
                }
    }
    return {};
}

TEST(LevelMaps, TheRulesCatchACheckpointInReachAndAZoneThatLosesTheHero) {
    // A flat floor 30 wide, a sliding spike from x 10 to 14, a zone over x 20-24.
    engine::TileMap map;
    map.width = 30, map.height = 10, map.tileWidth = map.tileHeight = 32;
    engine::TiledTileset tiles;
    tiles.tileCount = 1, tiles.tileTypes[0] = "solid";
    map.tilesets.push_back(tiles);
    engine::TiledTileLayer layer;
    layer.width = 30, layer.height = 10, layer.gids.assign(300, 0);
    for (int x = 0; x < 30; ++x) layer.gids[9 * 30 + x] = 1;  // the ground: its top at y 1
    map.tileLayers.push_back(layer);
    auto point = [](int id, const char* type, double x, double y) {
        engine::TiledObject o;
        o.id = id, o.type = type, o.point = true, o.x = x * 32, o.y = (10 - y) * 32;
        return o;
    };
    engine::TiledObjectLayer objects;
    objects.objects.push_back(point(1, "Point", 14, 1));
    objects.objects.push_back(point(2, "SpikeMove", 10, 1));
    objects.objects.back().properties.push_back({"point", "object", 1});
    objects.objects.push_back(point(3, "Point", 40, 3));  // far right of the zone
    engine::TiledObject zone = point(4, "TriggerCamera", 20, 7);
    zone.point = false, zone.width = 4 * 32, zone.height = 6 * 32;
    zone.properties.push_back({"target", "object", 3});
    objects.objects.push_back(zone);
    map.objectLayers.push_back(objects);

    struct Case {
        float x;
        bool safe;
    } cases[] = {{7.5f, true},
                 {8.0f, false},
                 {16.5f, true},
                 {16.0f, false},
                 {12.0f, false}};  // the block reaches 9.55-14.45
    for (const auto& c : cases) {
        const engine::TiledObject cp = point(9, "Checkpoint", c.x, 1);
        EXPECT_EQ(checkpointFault(map, cp).empty(), c.safe)
            << "a checkpoint at x " << c.x << ": " << checkpointFault(map, cp);
    }
    EXPECT_NE(checkpointFault(map, point(9, "Checkpoint", 25, 4)), "") << "in the air";

    const std::string far = cameraZoneFault(map, map.objectLayers[0].objects[3]);
    EXPECT_NE(far.find("loses the hero from view at x 19"), std::string::npos) << far;
    map.objectLayers[0].objects[2].x = 22 * 32;  // the target over the zone's middle
    EXPECT_EQ(cameraZoneFault(map, map.objectLayers[0].objects[3]), "");
    map.objectLayers[0].objects[3].properties.clear();  // no target: the camera keeps to the hero
    EXPECT_EQ(cameraZoneFault(map, map.objectLayers[0].objects[3]), "");

    // A boss walking x 5-20 on the floor, and a wall of two tiles whose face is at x `wall`.
    engine::TiledObjectLayer arena;
    arena.objects.push_back(point(11, "Point", 5, 1));
    arena.objects.push_back(point(12, "Point", 20, 1));
    arena.objects.push_back(point(13, "Boss4", 20, 1));
    arena.objects.back().properties.push_back({"point1", "object", 11});
    arena.objects.back().properties.push_back({"point2", "object", 12});
    map.objectLayers = {arena};
    for (const auto& [wall, room] : {std::pair{2, true}, {3, false}}) {
        for (int x = 0; x < 30; ++x)
            for (int row = 7; row <= 8; ++row) map.tileLayers[0].gids[row * 30 + x] = x < wall ? 1 : 0;
        EXPECT_EQ(bossWalkFault(map, map.objectLayers[0].objects[2]).empty(), room)
            << "a wall face at x " << wall;
    }
}

TEST(LevelMaps, MatchThePlanAndKeepTheLayoutRules) {
    const auto plan = readPlan();
    ASSERT_EQ(plan.size(), 60u) << "assets/levels/plan.json does not hold the 60 levels";
    auto& classes = engine::ComponentClasses::instance();
    app::registerAllLevelClasses(classes);
    int maps = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(SQ_SOURCE_DIR) / "assets" / "levels")) {
        const std::string name = entry.path().filename().string();
        std::smatch m;
        static const std::regex level(R"(Level_(\d+)\.tmj)");
        if (!std::regex_match(name, m, level)) continue;
        ++maps;
        const int n = std::stoi(m[1]);
        SCOPED_TRACE(name);
        std::string error;
        auto map = load(entry.path(), error);
        ASSERT_TRUE(map) << error;
        std::map<std::string, int> count;
        for (const auto& layer : map->objectLayers)
            for (const auto& o : layer.objects) {
                ++count[o.type];
                EXPECT_NE(classes.find(o.type), nullptr)
                    << "object " << o.id << " is a " << o.type << ", a class the game does not register";
                EXPECT_TRUE(o.x >= 0 && o.x + o.width <= map->width * map->tileWidth && o.y >= 0 &&
                            o.y + o.height <= map->height * map->tileHeight)
                    << "object " << o.id << " (" << o.type << ") lies outside the map";
            }
        EXPECT_EQ(count["StartPoint"], 1);
        EXPECT_GE(count["Door"] + count["DoorMoveBoss1"], 1)
            << "no exit: a Door, or a boss arena's DoorMoveBoss1";
        ASSERT_TRUE(plan.count(n));
        EXPECT_EQ(count["Coin"], plan.at(n).coins) << "coins: the map and the plan disagree";
        EXPECT_EQ(count["Checkpoint"], plan.at(n).checkpoints)
            << "checkpoints: the map and the plan disagree";

        // A dip (ground lower than both sides; bottomless pits are meant) must have a side the
        // hero's jump reaches: 2 tiles, or 3 past the double-jump orb. A boss arena, the dip that
        // holds its exit (DoorMoveBoss1), is left by winning the fight.
        const auto h = groundHeights(*map);
        double orbX = 1e9, arenaExitX = -1.0;
        for (const auto& layer : map->objectLayers)
            for (const auto& o : layer.objects) {
                if (o.type == "CollectDoubleJump") orbX = std::min(orbX, o.x / map->tileWidth);
                if (o.type == "DoorMoveBoss1") arenaExitX = o.x / map->tileWidth;
            }
        for (int x = 1; x + 1 < map->width;) {
            int end = x;
            while (end + 1 < map->width && h[end + 1] == h[x]) ++end;
            const bool arena = arenaExitX >= x && arenaExitX < end + 1;
            if (end + 1 < map->width && h[x] > 0 && h[x - 1] > h[x] && h[end + 1] > h[x] && !arena) {
                EXPECT_LE(std::min(h[x - 1], h[end + 1]) - h[x], x > orbX ? 3 : 2)
                    << "a dip at columns " << x << "-" << end << " traps the hero";
            }
            x = end + 1;
        }

        for (const auto& layer : map->objectLayers)
            for (const auto& o : layer.objects) {
                if (o.type == "Checkpoint")
                    if (auto fault = checkpointFault(*map, o); !fault.empty())
                        ADD_FAILURE()
                            << "the checkpoint " << o.id << " at x " << worldOf(*map, o).x << " " << fault;
                if (o.type == "TriggerCamera")
                    if (auto fault = cameraZoneFault(*map, o); !fault.empty())
                        ADD_FAILURE() << "the camera zone " << o.id << " " << fault;
                if (o.type == "Boss1" || o.type == "Boss2" || o.type == "Boss4" || o.type == "Boss5")
                    if (auto fault = bossWalkFault(*map, o); !fault.empty())
                        ADD_FAILURE() << "the boss " << o.id << " " << fault;
            }
    }
    EXPECT_GE(maps, 5);
}

}  // namespace
