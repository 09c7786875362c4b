// SPDX-License-Identifier: MIT
// The shipped level maps against the level plan and the layout rules designers keep: each map has
// one start and a door, the plan's coins and checkpoints, its objects inside the map, and no dip
// that a fallen hero cannot climb out of.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "engine/tiled/tile_map.h"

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

// The level table of docs/levels.md: "| n | world | type | idea | what | checkpoints | coins |".
std::map<int, PlanRow> readPlan() {
    std::map<int, PlanRow> plan;
    std::istringstream doc(readFile(fs::path(SQ_SOURCE_DIR) / "docs" / "levels.md"));
    const std::regex row(R"(^\| (\d+) \| (meadow|canyon|crystal) \|.*\| (\d+) \| (\d+) \|\s*$)");
    std::string line;
    std::smatch m;
    while (std::getline(doc, line))
        if (std::regex_match(line, m, row)) plan[std::stoi(m[1])] = {std::stoi(m[3]), std::stoi(m[4])};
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

TEST(LevelMaps, MatchThePlanAndKeepTheLayoutRules) {
    const auto plan = readPlan();
    ASSERT_EQ(plan.size(), 60u) << "the level table of docs/levels.md is not readable";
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
                EXPECT_TRUE(o.x >= 0 && o.x + o.width <= map->width * map->tileWidth && o.y >= 0 &&
                            o.y + o.height <= map->height * map->tileHeight)
                    << "object " << o.id << " (" << o.type << ") lies outside the map";
            }
        EXPECT_EQ(count["StartPoint"], 1);
        EXPECT_GE(count["Door"], 1);
        ASSERT_TRUE(plan.count(n));
        EXPECT_EQ(count["Coin"], plan.at(n).coins) << "coins: the map and docs/levels.md disagree";
        EXPECT_EQ(count["Checkpoint"], plan.at(n).checkpoints) << "checkpoints: the map and docs/levels.md disagree";

        // A dip (ground lower than both sides; bottomless pits are meant) must have a side the
        // hero's jump reaches.
        const auto h = groundHeights(*map);
        for (int x = 1; x + 1 < map->width;) {
            int end = x;
            while (end + 1 < map->width && h[end + 1] == h[x]) ++end;
            if (end + 1 < map->width && h[x] > 0 && h[x - 1] > h[x] && h[end + 1] > h[x]) {
                EXPECT_LE(std::min(h[x - 1], h[end + 1]) - h[x], 2) << "a dip at columns " << x << "-" << end << " traps the hero";
            }
            x = end + 1;
        }
    }
    EXPECT_GE(maps, 5);
}

}  // namespace
