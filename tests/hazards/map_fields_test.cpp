// SPDX-License-Identifier: MIT
// A level map whose pieces are given wrong fields is refused as a whole with one line naming
// the map, the object and the field: a required reference left empty or pointing at the wrong
// kind of object, a route with no points or a gap, a time that is negative or absurd.
#include <gtest/gtest.h>

#include "app/level_classes.h"
#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"
#include "engine/tiled/component_classes.h"
#include "gameplay/layers/layers.h"
#include "gameplay/level/level_loader.h"
#include "tests/support/temp_folder.h"

namespace {

// Writes a small map to a temporary folder with one piece under test in it, runs the real loader
// with all level classes registered, and hands back the error text. The helpers below put the
// piece's JSON together, so a case shows just the fields that matter to it.
struct MapFields : testing::Test {
    testsupport::TempFolder tmp;
    engine::Engine engine;
    engine::ComponentClasses classes;

    // The classes must be registered before a map is built, and the tileset must lie where the map
    // refers to it. Its folder is created first because the file is written into it.
    void SetUp() override {
        engine.addSystem<engine::PhysicsWorld>(gameplay::Layers::matrix());
        engine.scenes().setBuildList({{"Level_1", nullptr}});
        engine.scenes().loadNow(0);
        app::registerAllLevelClasses(classes);
        std::filesystem::create_directory(tmp.file("tilesets"));
        tmp.write("tilesets/ground.tsj",
                  std::string(R"({"name":"ground","tilecount":2,"tiles":[{"id":0,"type":"solid"}]})"));
    }
    /// Builds a map of a start point (id 1), two points (ids 2, 3), a crushing block (id 4) and
    /// the object `piece` (id 9); returns the loader's error.
    std::string build(const std::string& piece) {
        // The fixed objects give the cases something to refer to: ids 2 and 3 are points, and id 4
        // is of the one kind that the crushing trigger accepts. Id 7 is left free, so a reference
        // to it leads nowhere.
        const std::string objects =
            R"({"id":1,"type":"StartPoint","x":32,"y":32,"point":true},
               {"id":2,"type":"Point","x":64,"y":32,"point":true},
               {"id":3,"type":"Point","x":96,"y":32,"point":true},
               {"id":4,"type":"BlockFallItem","x":0,"y":0,"width":64,"height":32},)" +
            piece;
        // The file is written anew for each piece. Its terrain has an empty upper row and a lower
        // row of tile 1, which is the tileset's first tile, the solid one.
        tmp.write("Level_1.tmj",
                  R"({"type":"map","orientation":"orthogonal","infinite":false,"width":4,"height":2,
 "tilewidth":32,"tileheight":32,"tilesets":[{"firstgid":1,"source":"tilesets/ground.tsj"}],
 "layers":[{"type":"tilelayer","name":"Terrain","width":4,"height":2,"data":[0,0,0,0,1,1,1,1]},
  {"type":"objectgroup","name":"Objects","objects":[)" +
                      objects + "]}]}");
        // Stays empty when the map builds, which is what the cases with sound fields expect.
        std::string error;
        gameplay::LevelLoader::buildFile(engine.scenes().active(), tmp.path(), "Level_1", classes, error);
        return error;
    }
};

// `props` is a list of properties already joined by commas, without one at the end; an empty text
// gives a piece with no properties at all.
std::string piece(const std::string& cls, const std::string& props) {
    return R"({"id":9,"name":"P","type":")" + cls + R"(","x":0,"y":0,"width":64,"height":32,"properties":[)" +
           props + "]}";
}

// A reference is stored as the id of the target object, so a case can point to the wrong kind or
// to nothing.
std::string ref(const std::string& name, int id) {
    return R"({"name":")" + name + R"(","type":"object","value":)" + std::to_string(id) + "}";
}

// The value is passed as text and goes into the JSON unchanged, so a case controls how it is
// written: "1e9" is read as a number and comes back in the error as 1000000000.0.
std::string num(const std::string& name, const std::string& v) {
    return R"({"name":")" + name + R"(","type":"float","value":)" + v + "}";
}

TEST_F(MapFields, APieceWithBadFieldsIsRefusedNamingTheMapTheObjectAndTheField) {
    // The shared start of the messages: the map file, then the id of the piece. The class and the
    // field follow in each case.
    const std::string at = "Level_1.tmj: object 9 (";
    // For example, setting point0 and point2 leaves a hole, and the error names point1, the field
    // to fill in, while also mentioning point2 as the one that reveals the gap.
    struct Case {
        std::string object, error;
    } cases[] = {
        {piece("SawMoveArowBox", ""),
         at + "SawMoveArowBox): field \"point0\": the route needs at least 1 point, it has 0"},
        {piece("SawMoveArowBox", ref("point0", 2) + "," + ref("point2", 3)),
         at + "SawMoveArowBox): field \"point1\": the route has a gap here (point2 is set)"},
        {piece("SawMoveArowBox", ref("point0", 2) + "," + num("timeMove", "-1")),
         at + "SawMoveArowBox): field \"timeMove\": -1 is out of range 0.05 to 60"},
        {piece("SawMoveArowBox", ref("point0", 7)),
         at + "SawMoveArowBox): field \"point0\": refers to object 7, which is not in the map"},
        {piece("TriggerFall", ref("pointUp", 2) + "," + ref("pointDown", 3)),
         at + "TriggerFall): field \"target\": refers to no object; it needs the crushing block"},
        {piece("TriggerFall", ref("target", 2) + "," + ref("pointUp", 2) + "," + ref("pointDown", 3)),
         at + "TriggerFall): field \"target\": object \"Point\" is no BlockFallItem"},
        {piece("TriggerFall", ref("target", 4) + "," + ref("pointUp", 2)),
         at + "TriggerFall): field \"pointDown\": refers to no object; it needs the block's bottom mark"},
        {piece("SpikeDam", ref("pointStart", 2) + "," + ref("pointEnd", 3) + "," + num("timeMoveUp", "1e9")),
         at + "SpikeDam): field \"timeMoveUp\": 1000000000.0 is out of range 0.02 to 60"},
        {piece("SpikeDam", ref("pointEnd", 3)),
         at + "SpikeDam): field \"pointStart\": refers to no object; it needs its top height"},
        {piece("AutoMoveLoop", ref("point1", 2)),
         at + "AutoMoveLoop): field \"point2\": refers to no object; it needs its high bound"},
        {piece("SwichFalling", ref("rig", 2)),
         at + "SwichFalling): field \"rig\": object \"Point\" is neither a FallingItem nor a Box"},
        {piece("TRiggerPlaform", ref("myPlatform", 4)),
         at + "TRiggerPlaform): field \"myPlatform\": object \"BlockFallItem\" is no MovingPlatform"},
        {piece("RotateIteam", ""),
         at + "RotateIteam): field \"ground0\": the route needs at least 1 point, it has 0"},
        {piece("LazeIteam", num("timeDelayOn", "0.0")),
         at + "LazeIteam): field \"timeDelayOn\": 0.0 is out of range 0.02 to 60"},
        // Pieces with sound fields build.
        {piece("SawMoveArowBox", ref("point0", 2) + "," + ref("point1", 3)), ""},
        {piece("TriggerFall", ref("target", 4) + "," + ref("pointUp", 2) + "," + ref("pointDown", 3)), ""},
    };
    // The whole message is compared, so a change in the loader's wording has to be made here too.
    // A failing case prints its JSON and the rest still run.
    for (const Case& c : cases) EXPECT_EQ(build(c.object), c.error) << c.object;
}

}  // namespace
