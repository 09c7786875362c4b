// SPDX-License-Identifier: MIT
// Story zones and their cut-scene timelines: control goes to the timeline and comes back at its
// end or when the player skips it, on game time.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/character/character_motor.h"
#include "engine/core/build_scope.h"
#include "engine/input/input.h"
#include "gameplay/camera/simple_camera_controller.h"
#include "gameplay/story/cutscene_timeline.h"
#include "gameplay/story/level_sound_loop.h"
#include "gameplay/story/stop_story.h"
#include "gameplay/story/timeline_player.h"
#include "gameplay/story/trigger_story.h"
#include "tests/gameplay/hero_fixture.h"
#include "tests/toolkit/game_fixture.h"

namespace {

// A scene of 2 s. The camera positions are offsets from the zone, which stands at x = 5: the first
// key puts the camera at 5 and the last at 11. "Prop" is switched on at 1 s, so whether it is
// active tells if that moment has been reached or skipped to.
const char* kScene = R"({"length": 2,
  "camera": [{"t": 0, "position": [0, 2, 8], "lookAt": [0, 1, 0], "cut": true},
             {"t": 2, "position": [6, 2, 8], "lookAt": [6, 1, 0]}],
  "hero": [{"t": 0.2, "param": "speed", "float": 0}],
  "objects": [{"t": 1, "name": "Prop", "active": true}],
  "end": "StopStory"})";

// A hero level with one story zone, the objects that its end switches on, and records of the
// events sent. The tests move the hero into the zone and watch who has control.
struct Story : herotest::HeroLevel {
    engine::Input* input = nullptr;
    gameplay::TriggerStory* zone = nullptr;
    engine::Object *prop = nullptr, *dummy = nullptr, *controls = nullptr, *stop = nullptr;
    std::vector<std::int32_t> tutorials;
    int endStories = 0;

    void SetUp() override {
        HeroLevel::SetUp();
        input = &e.addSystem<engine::Input>();
        play(3);
        engine::Scene& s = e.scenes().active();
        controls = &s.createObject("ControlsCanvas");
        prop = &s.createObject("Prop");
        prop->setActive(false);
        dummy = &s.createObject("dummy");
        dummy->setActive(false);
        {
            // The zone and the StopStory object are wired to each other inside one scope, so both
            // are complete when it closes.
            engine::BuildScope scope(e);
            engine::Object& z = s.createObject("Story");
            z.transform().setPosition({5, 1, 0});
            zone = &z.addComponent<gameplay::TriggerStory>();
            stop = &s.createObject("StopStory");
            stop->setActive(false);
            auto& end = stop->addComponent<gameplay::StopStory>();
            end.story = &z;
            end.dummy = dummy;
        }
        // The zone's timeline is not created here, so a frame has to pass before it is used below.
        e.frame();
        std::string error;
        // Puts the short scene above in place of whatever the zone holds, so the tests know its
        // exact times.
        zone->timeline->timeline = gameplay::CutsceneTimeline::parse(kScene, "test.json", error);
        ASSERT_TRUE(zone->timeline->timeline) << error;
        // The payload is read as a 32-bit integer; any_cast throws if the sender uses another
        // type.
        toolkit::EventDispatcher::RegisterListener(
            toolkit::EventID::Tutorial,
            toolkit::EventListener([this](engine::Component*, const toolkit::EventParam& p) {
                tutorials.push_back(std::any_cast<std::int32_t>(p));
            }));
        toolkit::EventDispatcher::RegisterListener(
            toolkit::EventID::EndStory,
            toolkit::EventListener([this](engine::Component*, const toolkit::EventParam&) { ++endStories; }));
    }
    // The hero is placed in the zone rather than walked there, and the short run lets physics
    // report the entry. Up to 0.1 s of the scene has therefore played on return.
    void walkIn() {
        hero()->transform().setPosition({5, 0.1f, 0});
        e.run(0.1);
    }
    bool heroHasControl() { return lm().myCharacter->enabled(); }
    gameplay::SimpleCameraController& rig() { return *e.findFirst<gameplay::SimpleCameraController>(); }
    // Must be called soon after the scene has ended or been skipped: it first expects the controls
    // to be still hidden and no hint sent, then waits 0.5 s and expects both. Comparing the whole
    // list shows that the hint came exactly once, with the value 3.
    void expectControlBack() {
        EXPECT_TRUE(heroHasControl());
        EXPECT_TRUE(rig().enabled());
        EXPECT_TRUE(stop->activeSelf());
        EXPECT_TRUE(prop->activeSelf()) << "every track in its end state";
        EXPECT_EQ(endStories, 1);
        EXPECT_FALSE(controls->activeSelf());
        EXPECT_TRUE(tutorials.empty()) << "the shoot hint waits for the controls";
        e.run(0.5);
        EXPECT_TRUE(controls->activeSelf());
        EXPECT_EQ(tutorials, std::vector<std::int32_t>{3});
        EXPECT_TRUE(dummy->activeSelf());
    }
};

TEST_F(Story, TheCutSceneTakesOverOnGameTimeAndHandsControlBackAtItsEnd) {
    walkIn();
    EXPECT_TRUE(zone->isTrigger);
    EXPECT_FALSE(heroHasControl());
    EXPECT_FALSE(rig().enabled());
    EXPECT_FALSE(controls->activeSelf());
    EXPECT_FALSE(prop->activeSelf());
    EXPECT_NEAR(rig().transform().position().x, 5.0f, 0.3f) << "the first camera key, cut to";
    // Together with walkIn this is just past the key at 1 s that switches the prop on. The camera
    // is then about halfway, near 5 + 3 = 8, well clear of the limit of 7.
    e.run(1.0);
    EXPECT_TRUE(prop->activeSelf());
    EXPECT_GT(rig().transform().position().x, 7.0f) << "the camera moves between its keys";
    // A paused game holds the scene.
    const float at = zone->timeline->time;
    e.time().setTimeScale(0.0f);
    // Three seconds are longer than the whole scene, so a timeline that ran on real time would
    // have ended here.
    e.run(3.0);
    EXPECT_FLOAT_EQ(zone->timeline->time, at);
    EXPECT_FALSE(heroHasControl());
    e.time().setTimeScale(1.0f);
    // Brings the scene just past its 2 s, early enough that the delayed controls can still be seen
    // hidden.
    e.run(1.0);
    expectControlBack();
    // The zone fires once.
    hero()->transform().setPosition({0, 0.1f, 0});
    e.run(0.2);
    walkIn();
    EXPECT_TRUE(heroHasControl());
    EXPECT_EQ(endStories, 1);
}

TEST_F(Story, BackSkipsToTheEndStateAndThatPressOpensNothingElse) {
    walkIn();
    // Stops well before the prop's key at 1 s. Finding the prop active later shows that skipping
    // applies the keys it jumps over.
    e.run(0.3);
    ASSERT_FALSE(heroHasControl());
    EXPECT_TRUE(gameplay::TimelinePlayer::HoldsBack());
    input->keyDown("Escape");
    e.frame();
    EXPECT_TRUE(gameplay::TimelinePlayer::HoldsBack()) << "the pause must not take the same press";
    input->keyUp("Escape");
    // The hold on the back key lasts through the frame of the press and is gone one frame later.
    e.frame();
    EXPECT_FALSE(gameplay::TimelinePlayer::HoldsBack());
    expectControlBack();
}

TEST_F(Story, TheDoubleJumpKindLeavesTheHeroHisMovement) {
    // Set before the hero enters, because the kind of scene is settled on entry.
    zone->sceneDoubleJump = true;
    walkIn();
    EXPECT_TRUE(heroHasControl());
    EXPECT_FALSE(rig().enabled());
    EXPECT_TRUE(zone->timeline->isActiveAndEnabled());
    // Passing false ends this kind of scene by hand: the camera rig comes back on and the timeline
    // goes off.
    zone->StartCutSceneSoubleJump(false);
    EXPECT_TRUE(rig().enabled());
    EXPECT_FALSE(zone->timeline->isActiveAndEnabled());
}

TEST(CutsceneTimeline, RefusesAFaultyFileNamingWhatIsWrong) {
    // Pairs a faulty text with a fragment its error must contain. The file's name must be there as
    // well, so that whoever edits the scene can find it.
    struct Case {
        const char* text;
        const char* says;
    } cases[] = {
        {"[1]", "not a JSON object"},
        {R"({"length": 0})", "length"},
        {R"({"length": 500})", "length"},
        {R"({"length": 2, "camera": [{"t": 1}, {"t": 0.5}]})", "out of order"},
        {R"({"length": 2, "objects": [{"t": 3, "name": "A"}]})", "outside"},
        {R"({"length": 2, "objects": [{"t": 1}]})", "names no object"},
        {R"({"length": 2, "camera": [{"t": 1, "position": [1, "x"]}]})", "numbers"},
        {R"({"length": 2, "hero": [{"t": 1}]})", "neither"},
        {R"({"length": 2, "spirit": {"t": 1}})", "not a list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(gameplay::CutsceneTimeline::parse(c.text, "scene.json", error));
        EXPECT_NE(error.find("scene.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    std::string error;
    // A name that contains a path is refused for its form, so the load cannot step out of its
    // folder.
    EXPECT_FALSE(gameplay::CutsceneTimeline::load(".", "../levels/Level_1", error));
    EXPECT_NE(error.find("not a plain name"), std::string::npos);
}

TEST(CutsceneTimeline, EasesBetweenKeysAndJumpsAtACut) {
    std::string error;
    auto tl = gameplay::CutsceneTimeline::parse(
        R"({"length": 4, "camera": [{"t": 0, "position": [0, 0, 0]}, {"t": 2, "position": [10, 0, 0]},
            {"t": 3, "position": [50, 0, 0], "cut": true}]})",
        "scene.json", error);
    ASSERT_TRUE(tl) << error;
    // Halfway between the keys at 0 s and 2 s the easing meets the straight line, at 5. At a
    // quarter of the way the line would give 2.5 and the eased value is below it. After 2 s the
    // position stays at 10 until the cut at 3 s, and past the end the last key holds.
    EXPECT_FLOAT_EQ(tl->cameraAt(1.0f).position.x, 5.0f);
    EXPECT_LT(tl->cameraAt(0.5f).position.x, 2.5f) << "eased, not linear";
    EXPECT_FLOAT_EQ(tl->cameraAt(2.9f).position.x, 10.0f) << "held until the cut";
    EXPECT_FLOAT_EQ(tl->cameraAt(3.0f).position.x, 50.0f);
    EXPECT_FLOAT_EQ(tl->cameraAt(9.0f).position.x, 50.0f);
}

}  // namespace

namespace {

struct LevelSound : testsupport::GameFixture {
    // Loads the scene afresh on each call, so a second loop starts in a new level and not beside
    // the first.
    gameplay::LevelSoundLoop& place() {
        e.scenes().loadNow(1);
        engine::BuildScope scope(e);
        return e.scenes().active().createObject("FireLoop").addComponent<gameplay::LevelSoundLoop>();
    }
};

TEST_F(LevelSound, TheLoopFollowsTheSoundSwitchAsTheLevelStartsAndOnlyThen) {
    device->clips().add("fireLoop", testsupport::tone("fireLoop"));
    // Both settings are tried, and each is flipped after the first frame, so a loop that kept
    // following the switch would fail in either direction.
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        gd->SetSound(on);
        auto& loop = place();
        e.frame();
        EXPECT_EQ(loop.audio->isPlaying(), on);
        EXPECT_TRUE(loop.audio->loop());
        gd->SetSound(!on);
        e.run(0.5);
        EXPECT_EQ(loop.audio->isPlaying(), on) << "read once, on the first frame";
    }
}

}  // namespace
