// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/tiled/component_classes.h"
#include "gameplay/camera/simple_camera_controller.h"
#include "gameplay/camera_zones/camera_zone_classes.h"
#include "gameplay/camera_zones/changer_target_camera.h"
#include "gameplay/camera_zones/trigger_camera.h"
#include "gameplay/level/map_shape.h"
#include "gameplay/level_flow/level_manager.h"
#include "gameplay/player/player.h"
#include "tests/gameplay/spirit_fixture.h"

using namespace gameplay;
using gameplay_test::LevelFixture;

namespace {

// Moves a hero in and out of camera zones and reads the framing back from the rig: its target,
// distance and smoothing. SetUp makes the level controller and the rig first, because spawnHero
// writes the new hero into both. A test then builds a zone, sets its fields and calls heroAt,
// which teleports the hero and lets the engine run so that the zone notices. The rig's starting
// values, distance 10 and smoothing 0.1, are what a zone has to put back once the hero is out.
struct CameraZones : LevelFixture {
    SimpleCameraController* rig = nullptr;
    LevelManager* lm = nullptr;
    engine::Object* hero = nullptr;
    engine::ComponentClasses classes;

    void SetUp() override {
        LevelFixture::SetUp();
        loadLevel(3);
        registerCameraZoneClasses(classes);
        lm = &scene().createObject("LevelRoot").addComponent<LevelManager>();
        engine::Object& r = scene().createObject("CameraRig");
        rig = &r.addComponent<SimpleCameraController>();
        rig->setDistanceToTarget(10.0f);
        rig->smoothTime = 0.1f;
        // x = -20 lies outside the zones the tests build: the widest is 12 units around 0 and so
        // reaches to -6.
        spawnHero({-20, 0, 0});
        e.frame();
    }
    /// A hero as the level controller makes one: tagged, with a body, a camera point, known to it.
    void spawnHero(const glm::vec3& at) {
        engine::Object& h = scene().createObject("Hero");
        h.setTag("Player");
        h.setLayer(gameplay::Layers::Player);
        h.transform().setPosition(at);
        engine::RigidBody::Settings body;
        // Without gravity the hero stays at the height the test gives him, so he enters and leaves
        // zones by his x alone.
        body.useGravity = false;
        h.addComponent<engine::RigidBody>(body);
        h.addComponent<engine::BoxCollider>(glm::vec3(0.5f, 1.0f, 1.0f));
        // This box lies wholly within the first one, y from -0.5 to -0.3 against -0.5 to 0.5, so
        // both shapes are in a zone together.
        h.addComponent<engine::BoxCollider>(glm::vec3(0.3f, 0.2f, 1.0f))
            .setCenter({0, -0.4f, 0});  // two shapes: one entry
        auto& p = h.addComponent<Player>();
        engine::Object& point = scene().createObject("targetCamera", &h);
        point.transform().setLocalPosition({2, 1.6f, 0});
        p.targetCamera = &point;
        // The newest hero takes over the controller, the rig and the hero pointer. An earlier hero
        // stays in the scene until the test destroys him.
        lm->playerScrip = &p;
        rig->target = &point;
        hero = &h;
    }
    // Read through hero on each call, so after a second spawnHero this is the new hero's point.
    engine::Object& point() { return *hero->getComponent<Player>()->targetCamera.get(); }
    template <class T>
    T& zone(const char* cls, float x, float width) {
        // Position and shape are in place before build runs, so the class can read them there. The
        // name must be registered and must build a T, since the cast is unchecked. Tests set the
        // zone's own fields after this returns.
        engine::Object& o = scene().createObject(cls);
        o.transform().setPosition({x, 0, 0});
        o.addComponent<MapShape>().size = {width, 6};
        return static_cast<T&>(classes.find(cls)->build(o));
    }
    void heroAt(float x) {
        hero->transform().setPosition({x, 0, 0});
        // Gives the engine time to report the entry or exit, yet stays short enough to catch the
        // smoothing halfway back.
        e.run(0.05);
    }
};

TEST_F(CameraZones, AZoneFramesWhileInsideAndEasesTheSmoothingBackAfter) {
    engine::Object& look = scene().createObject("Look");
    auto& z = zone<TriggerCamera>("TriggerCamera", 0, 4);
    z.distanceToTarget = 20, z.smoodTime = 0.5f, z.target = &look;
    EXPECT_EQ(z.object().getComponent<engine::Collider>()->isTrigger(), true);
    heroAt(0);
    EXPECT_EQ(rig->target.get(), &look);
    EXPECT_EQ(rig->distanceToTarget(), 20.0f);
    EXPECT_EQ(rig->smoothTime, 0.5f);
    heroAt(-20);
    EXPECT_EQ(rig->target.get(), &point());
    EXPECT_EQ(rig->distanceToTarget(), 10.0f);
    // Just 0.05 s have passed since he left, so the value must lie strictly between the saved 0.1
    // and the zone's 0.5.
    EXPECT_GT(rig->smoothTime, 0.1f) << "the camera glides back";
    EXPECT_LT(rig->smoothTime, 0.5f);
    // Added to the 0.05 s already run, this covers the whole way back, so the saved value must be
    // reached exactly.
    e.run(TriggerCamera::kSmoothBackSeconds);
    EXPECT_EQ(rig->smoothTime, 0.1f);
    EXPECT_FALSE(z.isExit);
}

TEST_F(CameraZones, AHeroWhoRunsOnOutOfAZoneIsFollowedCloselyAgain) {
    // Behind a running hero the camera never comes back to its distance exactly: the smoothing
    // must come back all the same, or the camera trails far behind for the rest of the level.
    engine::Object& look = scene().createObject("Look");
    look.transform().setPosition({2, 0, 0});
    auto& z = zone<TriggerCamera>("TriggerCamera", 0, 4);
    z.distanceToTarget = 16, z.smoodTime = 0.6f, z.target = &look;
    heroAt(0);
    e.run(1.0);
    // 150 steps of 0.1 take him 15 units. The zone ends 2 units from its middle, so he is out
    // after some 20 frames and runs on for about two seconds.
    for (int f = 0; f < 150; ++f) {  // he runs on at 6 units a second
        hero->transform().setPosition(hero->transform().position() + glm::vec3(0.1f, 0, 0));
        e.frame();
    }
    EXPECT_EQ(rig->smoothTime, 0.1f);
    const glm::vec3 lag = rig->goal() - rig->transform().position();
    EXPECT_LT(std::abs(lag.x), 1.0f) << "the camera trails " << lag.x << " units behind";
}

TEST_F(CameraZones, AnEmptyZoneChangesNothingButStillRestores) {
    auto& z = zone<TriggerCamera>("TriggerCamera", 0, 4);
    heroAt(0);
    EXPECT_EQ(rig->target.get(), &point());
    EXPECT_EQ(rig->distanceToTarget(), 10.0f);
    engine::Object& other = scene().createObject("Other");
    rig->target = &other;  // someone else changed the framing meanwhile
    rig->setDistanceToTarget(14);
    heroAt(-20);
    // The values saved on entry come back even though the zone set none of its own and the rig was
    // changed in between.
    EXPECT_EQ(rig->target.get(), &point());
    EXPECT_EQ(rig->distanceToTarget(), 10.0f);
    EXPECT_FALSE(z.isTrigger);
}

TEST_F(CameraZones, NestedZonesEachRestoreWhatTheySaved) {
    engine::Object& look = scene().createObject("Look");
    auto& a = zone<TriggerCamera>("TriggerCamera", 0, 12);
    // A has no target of its own, so the hero's point stays the target until B is entered, and
    // that point is what B has to give back.
    a.distanceToTarget = 20;
    auto& b = zone<TriggerCamera>("TriggerCamera", 0, 4);
    b.distanceToTarget = 30, b.target = &look;
    // At x = -5 he is inside A, which reaches to -6, and outside B, which reaches to -2. A saves
    // 10 and B later saves 20, so leaving B gives 20 and leaving A gives 10.
    heroAt(-5);  // in A
    EXPECT_EQ(rig->distanceToTarget(), 20.0f);
    heroAt(0);  // in A and B
    EXPECT_EQ(rig->distanceToTarget(), 30.0f);
    EXPECT_EQ(rig->target.get(), &look);
    heroAt(-5);  // left B
    EXPECT_EQ(rig->distanceToTarget(), 20.0f);
    EXPECT_EQ(rig->target.get(), &point());
    heroAt(-20);  // left A
    EXPECT_EQ(rig->distanceToTarget(), 10.0f);
    EXPECT_EQ(rig->target.get(), &point());
}

TEST_F(CameraZones, AReviveRestoresAndTheNextHeroIsFramedAgainOnEntry) {
    auto& z = zone<TriggerCamera>("TriggerCamera", 0, 4);
    z.distanceToTarget = 25;
    heroAt(0);
    ASSERT_EQ(rig->distanceToTarget(), 25.0f);
    toolkit::EventDispatcher::PostEvent(toolkit::EventID::Revivel, nullptr);  // a revive while inside
    // No frame has run since the post, so the restore must happen within the event itself.
    EXPECT_EQ(rig->distanceToTarget(), 10.0f);
    EXPECT_FALSE(z.isTrigger);
    heroAt(-20);
    // A zone smoothing unlike the rig's 0.1 leaves something to ease back from when he goes out.
    z.smoodTime = 0.6f;
    heroAt(0);
    heroAt(-20);  // left: the smoothing is still coming back when he dies
    toolkit::EventDispatcher::PostEvent(toolkit::EventID::Revivel, nullptr);
    EXPECT_EQ(rig->smoothTime, 0.1f) << "the revived hero is followed closely from the start";
    EXPECT_FALSE(z.isExit);

    heroAt(-20);
    heroAt(0);
    ASSERT_EQ(rig->distanceToTarget(), 25.0f);
    engine::Object* dead = hero;  // he died inside; the level controller makes the next one
    // The new hero is made while the old one still exists. Destroying the old one takes his camera
    // point along, and that is the target the zone saved on entry.
    spawnHero({-20, 0, 0});
    dead->destroy();
    toolkit::EventDispatcher::PostEvent(toolkit::EventID::Revivel, nullptr);
    e.run(0.05);
    EXPECT_EQ(rig->distanceToTarget(), 10.0f);
    EXPECT_EQ(rig->target.get(), &point())
        << "the saved target died with the old hero: the new one's is followed";
    heroAt(0);
    EXPECT_EQ(rig->distanceToTarget(), 25.0f);
}

TEST_F(CameraZones, ATargetShifterMovesTheCameraPointWhileInside) {
    auto& z = zone<ChangerTargetCamera>("ChangerTargetCamera", 0, 4);
    z.distanceTargetX = 3, z.distanceTargetY = -1;
    e.frame();
    const glm::vec3 before = point().transform().localPosition();
    heroAt(0);
    // From the (2, 1.6, 0) set by spawnHero the point goes to (5, 0.6, 0), and leaving must undo
    // exactly that shift.
    EXPECT_EQ(point().transform().localPosition(), before + glm::vec3(3, -1, 0));
    heroAt(-20);
    EXPECT_EQ(point().transform().localPosition(), before);
}

}  // namespace
