// SPDX-License-Identifier: MIT
// Level and ad reports, and the once-per-installation first start and first pass.
#include "engine/core/object.h"
#include "services/tracking/tracking_manager.h"
#include "tests/services/shell_fixture.h"

using namespace shelltest;
using services::LevelType;
using services::TrackingManager;

// Drives the tracking manager in a booted game, then reads back the recorded events, the
// attribution tokens, the log and the preference store. The first half reports starts, failures
// and a pass. The second half boots again and repeats some of them, to tell the reports sent on
// each call from those sent once per installation.
TEST_F(ShellFixture, LevelReportsAndTheFirstStartAndPassOncePerInstallation) {
    boot();
    frames(1);
    ASSERT_FALSE(attribution->starts.empty());
    EXPECT_EQ(attribution->starts[0].environment, adapters::Attribution::Environment::Production);
    EXPECT_TRUE(attribution->starts[0].sendInBackground);

    auto* t = TrackingManager::Instance();
    t->LevelTracking(LevelType::Start, 1);
    t->LevelTracking(LevelType::Start, 1);
    // Both starts of level 1 arrive as level_start; only the TrackingLevel event, checked below,
    // is held to one.
    auto starts = events("level_start");
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(text(starts[0], "level"), "1");
    auto firsts = events("TrackingLevel");
    ASSERT_EQ(firsts.size(), 1u);
    EXPECT_EQ(text(firsts[0], "LevelStart"), "1");
    EXPECT_EQ(attribution->eventTokens.size(), 2u);
    EXPECT_EQ(attribution->eventTokens[0], settings->attributionEventTokens().at("level_start"));

    t->LevelTracking(LevelType::Failed, 1);
    t->LevelTracking(LevelType::Failed, 1);
    t->LevelTracking(LevelType::Passed, 7);  // a skip of level 7 marks its pass
    EXPECT_EQ(events("level_failed").size(), 2u);
    // The log text joins the event name and the level with no separator: "level_failed" followed
    // by "level_1".
    EXPECT_EQ(engine::Log::count(engine::Log::Level::Info, "level_failedlevel_1"), 2);
    EXPECT_EQ(adapters::PreferenceStore::instance().getInt("LC_7"), 1);

    // The marks survive a restart.
    boot();
    frames(1);
    TrackingManager::Instance()->LevelTracking(LevelType::Start, 1);
    TrackingManager::Instance()->LevelTracking(LevelType::Passed, 7);
    TrackingManager::Instance()->LevelTracking(LevelType::Start, 3);
    std::vector<std::string> first;
    for (const auto& ev : events("TrackingLevel"))
        first.push_back(ev.params.at(0).name + " " + text(ev, ev.params.at(0).name));
    // The start of level 1 and the pass of level 7 were marked before the second boot, so of the
    // three reports only the start of level 3 gives a TrackingLevel event.
    EXPECT_EQ(first, std::vector<std::string>{"LevelStart 3"});
    // The repeated pass is still sent as level_passed; its mark holds back the TrackingLevel
    // report alone.
    EXPECT_EQ(events("level_passed").size(), 1u);
    for (const auto& line : engine::Log::lines())
        for (const auto& [name, token] : settings->attributionEventTokens())
            EXPECT_EQ(line.text.find(token), std::string::npos) << "a token reached the log: " << line.text;
}

// Frames run before and after the delivery, and the log must then hold the message's sender and a
// notice that a registration token came in.
TEST_F(ShellFixture, PushMessagesAreNotedWithoutTheToken) {
    boot();
    frames(2);
    e->system<adapters::PushMessaging>()->deliver({"news-desk", {}});
    frames(2);
    EXPECT_TRUE(logged("Received a new message from: news-desk"));
    EXPECT_TRUE(logged("Received a push registration token"));
}
