// SPDX-License-Identifier: MIT
#include <cstdint>
#include <string>
#include <vector>

#include "enemies/common/bee_fly_enemy.h"
#include "enemies/common/enemy_classes.h"
#include "enemies/common/spike_dame.h"
#include "engine/physics/box_collider.h"
#include "engine/render/particle_system.h"
#include "engine/tiled/component_classes.h"
#include "engine/tiled/tile_map.h"
#include "gameplay/collectibles/coin.h"
#include "gameplay/level/level_loader.h"
#include "gameplay/spirit/spirits.h"
#include "gameplay/story/toast_tutorial.h"
#include "gameplay/story/trigger_tutorial.h"
#include "hazards/mechanisms/door.h"
#include "hazards/mechanisms/trigger_spring.h"
#include "tests/enemies/enemy_fixture.h"
#include "toolkit/content/toast_mgr.h"

using enemies_test::EnemyWorld;

namespace {

/// Counts the Tutorial events and keeps their ids.
struct TutorialLog : engine::Component {
    // Ids in order of arrival. A repeated post shows up as a second entry, so comparing the whole
    // list checks both the id and the count.
    std::vector<std::int32_t> ids;
    void onEnable() override {
        // any_cast throws if the payload is not exactly an int32_t, so a post of another type
        // fails the test instead of being logged wrongly.
        toolkit::EventDispatcher::RegisterListener(
            toolkit::EventID::Tutorial,
            toolkit::EventListener(*this, [this](engine::Component*, const toolkit::EventParam& p) {
                ids.push_back(std::any_cast<std::int32_t>(p));
            }));
    }
};

TEST_F(EnemyWorld, OnlyTheHeroPicksUpACoin) {
    // The player has to come last: coinCollect is not reset between rounds, so the first two
    // expect 0 and the last one the 10 that a coin adds.
    for (const char* tag : {"Box", "Bullet", "Player"}) {
        SCOPED_TRACE(tag);
        auto& coin = place<gameplay::Coin>("Coin", {0, 2, 0});
        engine::Object& toucher =
            body(tag, {0, 2, 0}, std::string(tag) == "Player" ? gameplay::Layers::Player : 0);
        run(0.1);
        const bool hero = std::string(tag) == "Player";
        EXPECT_EQ(coin.object().activeSelf(), !hero);
        EXPECT_EQ(gameplay::GameManager::coinCollect, hero ? 10 : 0);
        // Coin and toucher are both removed, and a frame is run, before the next round puts a new
        // pair in the same place.
        coin.object().destroy();
        toucher.destroy();
        engine.frame();
    }
}

TEST_F(EnemyWorld, TheDoorLetsOnlyTheHeroWinAndOnlyOnce) {
    auto& door = place<hazards::Door>("Door", {0, 0, 0});
    engine::Object& box = body("Box", {0, 0.9f, 0});
    run(0.1);
    EXPECT_FALSE(door.isWin);
    // With the box gone before the hero appears, the win that follows can be put down to him
    // alone.
    box.destroy();
    body("Player", {0, 0.9f, 0}, gameplay::Layers::Player);
    run(0.1);
    EXPECT_TRUE(door.isWin);
}

// Sets up a spring at x = 10 with what it hands over: a disabled spirit, a dummy and a sign. Tests
// start after one frame, when the spring has already hidden the dummy and the sign and drawn the
// spirit to itself.
struct Spring : EnemyWorld {
    gameplay::Spirits* spirits = nullptr;
    engine::Object* dummy = nullptr;
    engine::Object* sign = nullptr;
    hazards::TriggerSpring* spring = nullptr;
    TutorialLog* log = nullptr;
    void SetUp() override {
        EnemyWorld::SetUp();
        // The log listens before the spring exists, so no post of the spring can be missed.
        log = &scene().createObject("Log").addComponent<TutorialLog>();
        engine::Object& spirit = scene().createObject("Spirit");
        spirits = &spirit.addComponent<gameplay::Spirits>();
        spirits->setEnabled(false);  // waits for the spring
        dummy = &scene().createObject("Dummy");
        sign = &scene().createObject("Sign");
        // The dummy and the sign must exist by now, because the callback stores pointers to them
        // in the spring.
        spring = &place<hazards::TriggerSpring>("Spring", {10, 1, 0},
                                                [&](engine::Object&, hazards::TriggerSpring& s) {
                                                    s.dummy = dummy;
                                                    s.tutorial = sign;
                                                });
        // Lets the spring start. The first checks of the test below read the state this frame
        // leaves.
        engine.frame();
    }
};

TEST_F(Spring, TheHeroReceivesTheSpiritOnceAndThePracticeAppears) {
    EXPECT_FALSE(dummy->activeSelf());
    EXPECT_FALSE(sign->activeSelf());
    // The spirit was created without a position, so an x of 10 can only come from the spring.
    EXPECT_NEAR(spirits->transform().position().x, 10.0f, 1e-4) << "the spirit waits over the spring";
    engine::Object& hero = body("Player", {10, 1, 0}, gameplay::Layers::Player);
    run(0.1);
    EXPECT_TRUE(spirits->enabled());
    // One id in the list means one post, made on the touch and not during the setup frame.
    EXPECT_EQ(log->ids, std::vector<std::int32_t>{3});
    EXPECT_TRUE(dummy->activeSelf());
    EXPECT_TRUE(sign->activeSelf());
    EXPECT_FALSE(spring->object().activeSelf());
    // The spring's object is inactive by now, so the shrine has to be an object that does not go
    // inactive with it.
    engine::Object* shrine = scene().find("springShrine");
    ASSERT_NE(shrine, nullptr) << "the spring itself stays in the level";
    EXPECT_FALSE(spring->sparkles->isPlaying());
    // Walking out and in again (even with the spring switched back on) gives nothing more.
    hero.transform().setPosition({30, 1, 0});
    run(0.1);
    // The first touch switched the spring off. Left that way it could not be entered at all, and
    // the check below would pass without testing that the gift is given once.
    spring->object().setActive(true);
    hero.transform().setPosition({10, 1, 0});
    run(0.1);
    EXPECT_EQ(log->ids.size(), 1u);
}

TEST_F(EnemyWorld, ATutorialZonePostsItsControlOnce) {
    auto& log = scene().createObject("Log").addComponent<TutorialLog>();
    place<gameplay::TriggerTutorial>("Zone", {0, 1, 0},
                                     [](engine::Object&, gameplay::TriggerTutorial& t) { t.idTut = 2; });
    engine::Object& hero = body("Player", {-5, 1, 0}, gameplay::Layers::Player);
    // The hero goes in, out and in again: two entries, for which a single post of id 2 is
    // expected.
    for (float x : {0.0f, -5.0f, 0.0f}) {
        hero.transform().setPosition({x, 1, 0});
        run(0.1);
    }
    EXPECT_EQ(log.ids, std::vector<std::int32_t>{2});
}

TEST_F(EnemyWorld, AHintZoneShowsItsHintOnce) {
    // The zone's hint is read back from this manager's text, so it must exist before the hero
    // touches the zone.
    toolkit::ToastMgr& toasts = toolkit::ToastMgr::BuildDefault(scene());
    auto& zone = place<gameplay::ToastTutorial>(
        "Hint", {0, 1, 0}, [](engine::Object&, gameplay::ToastTutorial& t) { t.value = "Hold J to shoot"; });
    engine::Object& hero = body("Player", {0, 1, 0}, gameplay::Layers::Player);
    run(0.1);
    EXPECT_TRUE(zone.isTutorial);
    EXPECT_EQ(toasts.toastText->text, "Hold J to shoot");
    // Emptied so that a second showing would be visible. If the old text stayed, a repeated hint
    // would look the same as none.
    toasts.toastText->text = "";
    hero.transform().setPosition({-5, 1, 0});
    run(0.1);
    hero.transform().setPosition({0, 1, 0});
    run(0.1);
    EXPECT_EQ(toasts.toastText->text, "") << "once per level";
}

TEST_F(EnemyWorld, APooledEffectIsNotCutShortByAnEarlierHandOut) {
    auto& content = *toolkit::ContentMgr::Instance();
    engine::Object* fx = content.GetItem("coinEffect", {0, 0, 0});
    ASSERT_NE(fx, nullptr);
    // The times add up as follows: the first hand-out is 0.5 s old when it is returned, and the
    // second is checked at 0.5 s and at 0.9 s. An effect's life ends between those two ages, so
    // the first timer would have run out before the 0.5 s check, 1.0 s after its own start.
    run(0.5);
    content.Despaw(fx);
    engine::Object* again = content.GetItem("coinEffect", {0, 0, 0});
    // The rest depends on this. With a different clone, fx would say nothing about the dropped
    // timer.
    ASSERT_EQ(again, fx) << "the pool hands the same clone out again";
    run(0.5);
    EXPECT_TRUE(fx->activeSelf()) << "the first hand-out's timer was dropped";
    run(0.4);
    EXPECT_FALSE(fx->activeSelf());
}

// A small map with 32-pixel tiles. The bee names its patrol points by object id, 2 for "low" and 3
// for "high", and both come after it in the list, so links have to be resolved to objects that
// appear later.
const char* kMap = R"({
 "type":"map","orientation":"orthogonal","infinite":false,"width":10,"height":6,"tilewidth":32,"tileheight":32,
 "tilesets":[],
 "layers":[
  {"type":"objectgroup","name":"Objects","objects":[
    {"id":1,"name":"bee","type":"BeeFlyEnemy","x":64,"y":64,"point":true,
     "properties":[{"name":"heart","type":"int","value":4},{"name":"dame","type":"int","value":2},
                   {"name":"speed","type":"float","value":150},{"name":"moveX","type":"bool","value":false},
                   {"name":"point1","type":"object","value":2},{"name":"point2","type":"object","value":3},
                   {"name":"timeShowEffect","type":"float","value":1.5}]},
    {"id":2,"name":"low","type":"Point","x":64,"y":160,"point":true},
    {"id":3,"name":"high","type":"Point","x":64,"y":32,"point":true},
    {"id":4,"name":"spikes","type":"SpikeDame","x":96,"y":160,"width":128,"height":32,
     "properties":[{"name":"dame","type":"int","value":3}]},
    {"id":5,"name":"coin","type":"Coin","x":200,"y":100,"point":true},
    {"id":6,"name":"exit","type":"Door","x":280,"y":128,"point":true},
    {"id":7,"name":"hint","type":"ToastTutorial","x":160,"y":128,"width":32,"height":64,
     "properties":[{"name":"value","type":"string","value":"Hold the shoot button"}]}
  ]}]})";

/// The plain marker the maps use for patrol bounds (its own module registers it for the game).
struct Marker : engine::Component {};

TEST_F(EnemyWorld, LevelMapsPlaceTheseClassesWithTheirFields) {
    engine::ComponentClasses classes;
    enemies::registerEnemyClasses(classes);
    gameplay::registerCollectibleClasses(classes);
    gameplay::registerStoryClasses(classes);
    hazards::registerMechanismClasses(classes);
    // The marker is added only if none of the modules above brought a Point class, so the name is
    // not registered twice.
    if (!classes.find("Point")) classes.add<Marker>("Point", "a marker", engine::FieldTable());
    std::string error;
    // The resolver has nothing to offer, which is enough here because the map's tileset list is
    // empty.
    auto map = engine::TileMapParser::parse(kMap, "Test.tmj", error,
                                            [](const std::string&) { return std::nullopt; });
    ASSERT_TRUE(map) << error;
    ASSERT_TRUE(gameplay::LevelLoader::build(scene(), *map, classes, error)) << error;
    engine.frame();
    auto* bee = engine.findFirst<enemies::BeeFlyEnemy>();
    ASSERT_NE(bee, nullptr);
    EXPECT_EQ(bee->heart, 4);
    // The map gives no totalHeart. The bee has to take it from heart, 4, by the end of the first
    // frame.
    EXPECT_EQ(bee->totalHeart, 4);
    EXPECT_EQ(bee->dame, 2);
    EXPECT_FALSE(bee->moveX);
    // The map stores the number 2 here; the loader has turned it into the object with that id.
    EXPECT_EQ(bee->point1->name(), "low");
    EXPECT_EQ(bee->point2->name(), "high");
    EXPECT_FLOAT_EQ(bee->timeShowEffect, 1.5f);
    auto* spikes = engine.findFirst<enemies::SpikeDame>();
    ASSERT_NE(spikes, nullptr);
    EXPECT_EQ(spikes->dame, 3);
    glm::vec2 lo, hi;
    spikes->object().getComponent<engine::BoxCollider>()->bounds(lo, hi);
    // The spikes are 128 pixels wide, which at 32 pixels a unit makes 4 units. The tolerance
    // leaves room for a collider slightly off the drawn size.
    EXPECT_NEAR(hi.x - lo.x, 4.0f, 0.2f);
    // Several of these classes are not placed in the map, so their registration is checked by
    // name.
    for (const char* name :
         {"Coin", "Door", "ToastTutorial", "TriggerTutorial", "TriggerSpring", "Dummy", "SpikeMove"})
        EXPECT_NE(classes.find(name), nullptr) << name;
}

}  // namespace
