// SPDX-License-Identifier: MIT
// A level file that the loader refuses as a whole, with one line naming the file and what is wrong;
// and one it places off the world's origin.
#include "gameplay/level/level_loader.h"

#include <gtest/gtest.h>

#include "app/level_classes.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/tiled/component_classes.h"
#include "engine/tiled/tile_map.h"
#include "gameplay/layers/layers.h"
#include "gameplay/level/level_terrain.h"
#include "gameplay/level_flow/start_point.h"
#include "tests/support/temp_folder.h"

namespace {

// One ground row; `objects` is the body of the object layer.
std::string levelMap(const std::string& objects) {
    // Row 0 is empty and row 1 is four tiles of gid 1. With firstgid 1 that is tile id 0, which
    // the tileset written in SetUp marks solid.
    return R"({"type":"map","orientation":"orthogonal","infinite":false,"width":4,"height":2,"tilewidth":32,
 "tileheight":32,"tilesets":[{"firstgid":1,"source":"tilesets/ground.tsj"}],
 "layers":[{"type":"tilelayer","name":"Terrain","width":4,"height":2,"data":[0,0,0,0,1,1,1,1]},
  {"type":"objectgroup","name":"Objects","objects":[)" +
           objects + "]}]}";
}

// With 32-pixel tiles in a map two tiles high, pixel (32, 32) is world (1, 1): x is 32 / 32, y is
// 2 - 32 / 32, the top of the ground row.
std::string start(int id) {
    return R"({"id":)" + std::to_string(id) + R"(,"type":"StartPoint","x":32,"y":32,"point":true})";
}

struct LevelFile : testing::Test {
    testsupport::TempFolder tmp;
    engine::Engine engine;
    engine::ComponentClasses classes;

    void SetUp() override {
        engine.addSystem<engine::PhysicsWorld>(gameplay::Layers::matrix());
        // The scene has no builder function, so the objects a test finds come from build().
        engine.scenes().setBuildList({{"Level_1", nullptr}});
        engine.scenes().loadNow(0);
        app::registerAllLevelClasses(classes);
        std::filesystem::create_directory(tmp.file("tilesets"));
        tmp.write("tilesets/ground.tsj",
                  std::string(R"({"name":"ground","tilecount":2,"tiles":[{"id":0,"type":"solid"}]})"));
    }
    // Returns the loader's error, empty when the level was built, and checks that the returned
    // flag agrees with it. Each call overwrites Level_1.tmj but builds into the same active scene,
    // which is not emptied between calls.
    std::string build(const std::string& text) {
        tmp.write("Level_1.tmj", text);
        std::string error;
        const bool built =
            gameplay::LevelLoader::buildFile(engine.scenes().active(), tmp.path(), "Level_1", classes, error);
        EXPECT_EQ(built, error.empty()) << error;
        return error;
    }
};

}  // namespace

TEST_F(LevelFile, ALevelNeedsExactlyOneStartPoint) {
    EXPECT_EQ(build(levelMap(start(1))), "");
    EXPECT_EQ(build(levelMap(R"({"id":1,"type":"Coin","x":32,"y":32,"point":true})")),
              "Level_1.tmj: no start point (an object of class StartPoint)");
    // Ids 1 and 4 leave a gap, so the message must quote the objects' own ids, not their positions
    // in the list.
    EXPECT_EQ(build(levelMap(start(1) + "," + start(4))),
              "Level_1.tmj: 2 start points (objects 1 and 4); a level has one");
    EXPECT_EQ(build(levelMap(start(1) + "," + start(2) + "," + start(3))),
              "Level_1.tmj: 3 start points (objects 1, 2 and 3); a level has one");
}

TEST_F(LevelFile, AFileOrTilesetOverTheSizeLimitIsRefusedUnread) {
    // Trailing spaces leave the JSON valid, so size alone can be the reason for the refusal.
    const std::string big = levelMap(start(1)) + std::string(engine::TileMapParser::kMaxFileBytes, ' ');
    EXPECT_EQ(build(big), "Level_1.tmj in " + tmp.path() + " is " + std::to_string(big.size()) +
                              " bytes, more than the 16777216 allowed");
    // One byte over the limit, in place of the tileset from SetUp; the map is small again, so the
    // error must come from the tileset.
    tmp.write("tilesets/ground.tsj", std::string(engine::TileMapParser::kMaxFileBytes + 1, ' '));
    EXPECT_EQ(build(levelMap(start(1))),
              "Level_1.tmj: tileset \"tilesets/ground.tsj\" cannot be read (it is 16777217 "
              "bytes, more than the 16777216 allowed)");
}

TEST_F(LevelFile, AMapsOriginMovesItsTilesAndObjectsTogether) {
    std::string text = levelMap(start(1));
    // Inserting before the last character, the map's closing brace, makes the properties a key of
    // the map itself.
    text.insert(
        text.size() - 1,
        R"(,"properties":[{"name":"originX","type":"int","value":-5},{"name":"originY","type":"int","value":-2}])");
    ASSERT_EQ(build(text), "");
    const auto* terrain = engine.findFirst<gameplay::LevelTerrain>();
    ASSERT_NE(terrain, nullptr);
    // The four solid tiles make one rectangle; the assertion also guards the indexing below.
    ASSERT_EQ(terrain->solids.size(), 1u);
    EXPECT_EQ(terrain->solids[0].min, glm::vec2(-5, -2)) << "the ground row, moved";
    EXPECT_EQ(terrain->solids[0].size, glm::vec2(4, 1));
    const auto* box = terrain->object().getComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    // The rectangle's middle: -5 + 4 / 2 = -3 and -2 + 1 / 2 = -1.5.
    EXPECT_EQ(box->center(), glm::vec3(-3, -1.5f, 0));
    const auto* sp = engine.findFirst<gameplay::StartPoint>();
    ASSERT_NE(sp, nullptr);
    // The start's (1, 1) moved by (-5, -2); the ground's top is likewise -2 + 1 = -1.
    EXPECT_EQ(sp->transform().position(), glm::vec3(-4, -1, 0)) << "standing on the moved ground";
}
