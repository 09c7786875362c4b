// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/tiled/component_classes.h"
#include "engine/tiled/tile_map.h"

using namespace engine;

namespace {

// Checks how Tiled maps are read and how the objects in them fill the fields of components. A
// small map, with its tileset served from memory, goes through the parser, which yields a map or
// one error line. Registered component classes then build a component for an object and set its
// fields from the properties. References to other objects are only collected in that step and are
// resolved in a second one, when the objects exist. The refusal tests alter one part of valid
// input and look for the expected text in the error.
const char* kMap = R"({
 "type":"map","orientation":"orthogonal","infinite":false,"width":3,"height":2,"tilewidth":32,"tileheight":32,
 "tilesets":[{"firstgid":1,"source":"meadow.tsj"}],
 "layers":[
  {"type":"tilelayer","name":"Terrain","width":3,"height":2,"data":[0,0,2147483650,1,1,1]},
  {"type":"objectgroup","name":"Objects","objects":[
    {"id":4,"name":"","type":"Patrol","x":32,"y":16,"width":0,"height":0,"point":true,
     "properties":[{"name":"speed","type":"float","value":2.5},{"name":"hearts","type":"int","value":3},
                   {"name":"target","type":"object","value":5}]},
    {"id":5,"name":"mark","type":"Patrol","x":64,"y":16,"point":true}
  ]}]})";

// Ids here are local to the tileset. With firstgid 1, local 0 is tile 1 in the map and local 1 is
// tile 2, and four tiles make 1 to 4 the valid range.
const char* kTileset =
    R"({"name":"meadow","tilecount":4,"tiles":[{"id":0,"type":"solid"},{"id":1,"type":"oneway"}]})";

// The initial values are the defaults: a field the map leaves out keeps them, and the exported
// Tiled project shows them. They differ from the values in the map, so a field that was set can be
// told from one that was not.
struct Patrol : Component {
    float speed = 1.0f;
    int hearts = 1;
    WeakRef<Object> target;
};

// Takes the place of reading files. Any name but meadow.tsj gives nullopt, which the parser turns
// into its "cannot be read" error.
TileMapParser::TilesetReader reader() {
    return [](const std::string& src) -> std::optional<std::string> {
        if (src == "meadow.tsj") return std::string(kTileset);
        return std::nullopt;
    };
}

TEST(TileMap, ReadsLayersTilesetsAndObjects) {
    std::string error;
    auto m = TileMapParser::parse(kMap, "Level_1.tmj", error, reader());
    ASSERT_TRUE(m) << error;
    EXPECT_EQ(m->width, 3);
    ASSERT_EQ(m->tileLayers.size(), 1u);
    // The stored number 2147483650 is 2^31 + 2. The top bit is Tiled's horizontal flip flag, and
    // tile 2 is left once it is cleared.
    EXPECT_EQ(m->tileLayers[0].at(2, 0), 2u);  // flip flags dropped
    EXPECT_EQ(m->tileType(2), "oneway");
    EXPECT_EQ(m->tileType(1), "solid");
    // An id that no tileset holds gives an empty type, not a failure.
    EXPECT_EQ(m->tileType(99), "");
    const TiledObject* o = m->objectById(4);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->type, "Patrol");
    EXPECT_DOUBLE_EQ(o->property("speed")->value.get<double>(), 2.5);
}

// `n` point objects of class Patrol, each followed by a comma.
std::string manyObjects(int n) {
    std::string s;
    // Ids from 100 up keep clear of the map's own 4 and 5. The comma after each object is needed
    // because the text goes in front of those two.
    for (int i = 0; i < n; ++i)
        s += R"({"id":)" + std::to_string(100 + i) + R"(,"type":"Patrol","x":1,"y":1,"point":true},)";
    return s;
}

TEST(TileMap, RefusesBadMapsWithOneLineNamingThePlace) {
    struct Case {
        const char* what;
        std::string text;
        const char* expected;
    };
    std::string base = kMap;
    // Changes the first match only, so `from` has to be long enough to pin down the right place.
    // It also has to occur in the map: a failed find gives npos, and replace would throw.
    auto with = [&](const std::string& from, const std::string& to) {
        std::string s = base;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    // Some neighbours look alike but fail at different stages. 1e400 does not fit a double, so the
    // JSON itself is refused, while 1e300 parses and is stopped by the range check on x. The 2000
    // added objects join the map's two to make 2002. The bad tile 5 is at index 4 of the data,
    // which at width 3 is column 1, row 1. The spaces of the last case are valid JSON, so only the
    // size limit can refuse it.
    const Case cases[] = {
        {"not json", "{", "not a valid map"},
        {"huge width",
         with("\"width\":3,\"height\":2,\"tilewidth\"", "\"width\":99999,\"height\":2,\"tilewidth\""),
         "\"width\""},
        {"data size", with("[0,0,2147483650,1,1,1]", "[0,0]"), "layer \"Terrain\""},
        {"infinite x", with("\"x\":32", "\"x\":1e400"), "not a valid map"},
        {"huge x", with("\"x\":32", "\"x\":1e300"), "object 4: \"x\" is out of range"},
        {"missing tileset", with("meadow.tsj", "desert.tsj"), "tileset \"desert.tsj\" cannot be read"},
        {"negative size", with("\"width\":0,\"height\":0,\"point\"", "\"width\":-1,\"height\":0,\"point\""),
         "negative size"},
        {"tile beyond its tileset", with("[0,0,2147483650,1,1,1]", "[0,0,2147483650,1,5,1]"),
         "layer \"Terrain\": the tile at column 1, row 1 has id 5, beyond tileset \"meadow.tsj\" (ids 1 to "
         "4)"},
        {"no tileset", with("[{\"firstgid\":1,\"source\":\"meadow.tsj\"}]", "[]"),
         "the tile at column 2, row 0 has id 2, which no tileset of the map holds"},
        {"too many objects", with("\"objects\":[", "\"objects\":[" + manyObjects(2000)),
         "2002 objects, more than the 2000 a map may have"},
        // Copying a property nested this deep overflowed the stack.
        {"deep property",
         with("\"value\":2.5", "\"value\":" + std::string(200000, '[') + std::string(200000, ']')),
         "Level_1.tmj is nested more than 64 levels deep"},
        {"too big", base + std::string(TileMapParser::kMaxFileBytes, ' '),
         "bytes, more than the 16777216 allowed"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(TileMapParser::parse(c.text, "Level_1.tmj", error, reader())) << c.what;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
        // Searching backwards from position 0 can match only at the very start, so the error must
        // begin with the file name.
        EXPECT_EQ(error.rfind("Level_1.tmj", 0), 0u) << c.what << ": " << error;
    }
}

struct Classes : testing::Test {
    Engine engine;
    ComponentClasses classes;
    void SetUp() override {
        engine.scenes().setBuildList({{"A", nullptr}});
        engine.scenes().loadNow(0);
        // The numbers are the lowest and highest value a field accepts; a reference has none. The
        // order of these calls is also the order of the members in the exported project.
        FieldTable f;
        f.add(&Patrol::speed, "speed", 0.0, 20.0, "units per second")
            .add(&Patrol::hearts, "hearts", 1, 50, "hits it takes")
            .add(&Patrol::target, "target", "where it walks to");
        classes.add<Patrol>("Patrol", "walks between two points", std::move(f));
    }
};

TEST_F(Classes, FieldsAreSetAndReferencesResolved) {
    std::string error;
    auto m = TileMapParser::parse(kMap, "Level_1.tmj", error, reader());
    ASSERT_TRUE(m);
    const ComponentClass* cls = classes.find("Patrol");
    ASSERT_NE(cls, nullptr);
    // Object 4 refers to object 5, which is built after it. apply() therefore only queues the
    // reference here, and resolve() fills it in after the loop.
    std::vector<ComponentClasses::PendingRef> refs;
    std::map<int, Object*> built;
    Patrol* first = nullptr;
    for (const TiledObject& o : m->objectLayers[0].objects) {
        // Object 4 has no name and is called after its type, "Patrol"; object 5 becomes "mark".
        Object& obj = engine.scenes().active().createObject(o.name.empty() ? o.type : o.name);
        // The cast holds because the class found under this name was registered for Patrol.
        auto& c = static_cast<Patrol&>(cls->build(obj));
        if (!first) first = &c;
        EXPECT_EQ(classes.apply(*cls, c, o, "Level_1.tmj: object " + std::to_string(o.id), refs), "");
        built[o.id] = &obj;
    }
    // Checks for the id first, because built[id] on an unknown id would insert a null entry into
    // the map.
    EXPECT_EQ(ComponentClasses::resolve(refs, [&](int id) { return built.count(id) ? built[id] : nullptr; }),
              "");
    EXPECT_FLOAT_EQ(first->speed, 2.5f);
    EXPECT_EQ(first->hearts, 3);
    EXPECT_EQ(first->target.get(), built[5]);
    // A default-constructed field keeps its default when the map does not set it.
    auto* second = built[5]->getComponent<Patrol>();
    EXPECT_FLOAT_EQ(second->speed, 1.0f);
}

TEST_F(Classes, UnknownMistypedOutOfRangeAndDanglingFieldsAreRefused) {
    const ComponentClass* cls = classes.find("Patrol");
    struct Case {
        TiledProperty prop;
        const char* expected;
    };
    // In turn: an unknown name, a wrong type, a value below the minimum of 1 and one above the
    // maximum of 20.
    const Case cases[] = {
        {{"sped", "float", 2.0}, "field \"sped\": Patrol has no such field"},
        {{"hearts", "string", "three"}, "field \"hearts\": expected int"},
        {{"hearts", "int", 0}, "field \"hearts\": 0 is out of range 1 to 50"},
        {{"speed", "float", 1e9}, "out of range"},
    };
    Object& obj = engine.scenes().active().createObject("p");
    auto& c = static_cast<Patrol&>(cls->build(obj));
    for (const Case& k : cases) {
        TiledObject o;
        o.id = 7;
        o.properties = {k.prop};
        std::vector<ComponentClasses::PendingRef> refs;
        std::string error = classes.apply(*cls, c, o, "Level_2.tmj: object 7", refs);
        EXPECT_NE(error.find(k.expected), std::string::npos) << error;
        EXPECT_EQ(error.rfind("Level_2.tmj: object 7", 0), 0u);
    }
    TiledObject o;
    // The type is right, so apply() accepts the property and queues it. That object 42 is absent
    // can only come out in resolve(), whose lookup finds nothing here.
    o.properties = {{"target", "object", 42}};
    std::vector<ComponentClasses::PendingRef> refs;
    EXPECT_EQ(classes.apply(*cls, c, o, "Level_2.tmj: object 7", refs), "");
    std::string error = ComponentClasses::resolve(refs, [](int) { return nullptr; });
    EXPECT_NE(error.find("refers to object 42, which is not in the map"), std::string::npos) << error;
}

TEST_F(Classes, TheTiledProjectDeclaresEveryField) {
    auto p = classes.tiledProject("objecttypes.xml");
    ASSERT_EQ(p["propertyTypes"].size(), 1u);
    const auto& members = p["propertyTypes"][0]["members"];
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0]["name"], "speed");
    EXPECT_EQ(members[0]["type"], "float");
    // The exported default is the one a fresh Patrol has, speed = 1.0f, as is the 1 for hearts in
    // the XML below.
    EXPECT_DOUBLE_EQ(members[0]["value"].get<double>(), 1.0);
    EXPECT_EQ(members[2]["type"], "object");
    EXPECT_NE(classes.tiledObjectTypesXml().find("<property name=\"hearts\" type=\"int\" default=\"1\"/>"),
              std::string::npos);
}

}  // namespace
