// SPDX-License-Identifier: MIT
// The service hub's start-up against a real HTTP server on 127.0.0.1: the served records reach
// the game; every failure leaves the built-in records in force with rewarded videos working.
#include <atomic>

#include "adapters/json/record.h"
#include "adapters/net/curl_http_client.h"
#include "adapters/remote_config/http_remote_config.h"
#include "services/sdk/api_extention.h"
#include "tests/adapters/net/loopback_server.h"
#include "tests/services/shell_fixture.h"
#include "toolkit/save/save_game_manager.h"

using namespace shelltest;

namespace {

// Follows the remote records from their source to the values the game uses. Each row of this type
// sets what the loopback server answers and what must be in force afterwards; one parameterised
// test boots the game with the real HTTP client, waits for the parse and then plays a rewarded
// video. The remaining start-up tests use the fake remote configuration to reach single rules: no
// fetch, fields of the wrong type, key prefixes and the debug switch. The last two work on the
// string clean-up and the record serialisation without an engine.
struct Served {
    const char* name;
    int status;
    std::string body;
    // Null sends no Retry-After header.
    const char* retryAfter;
    // Holds the answer back until release(), which the test calls only after the parse, so the
    // client has to give up by itself.
    bool slow;
    int coinReward;  // in force once the records are parsed
    int timeLoading;
    const char* logLine;  // the start of one of the hub's log lines for this outcome
};

// Builds the outer document with each record as a JSON string, not as a nested object. The dump
// escapes quotes and line breaks, so even a broken record such as "{coinReward: 500" travels
// inside a valid document and fails only when the record itself is parsed.
std::string document(const std::string& appInfor, const std::string& gameConfrig) {
    adapters::json::Json doc = adapters::json::Json::object();
    doc["appInfor_android"] = appInfor;
    doc["gameConfrig_android"] = gameConfrig;
    return doc.dump();
}

struct RemoteFlow : ShellFixture, testing::WithParamInterface<Served> {
    testing_support::LoopbackServer srv;

    void SetUp() override {
        ShellFixture::SetUp();
        const Served& p = GetParam();
        // The row is captured by value, so the handler has its own copy when the server calls it.
        srv.server.Get("/config", [this, p](const httplib::Request&, httplib::Response& res) {
            if (p.slow) srv.hold();
            res.status = p.status;
            if (p.retryAfter) res.set_header("Retry-After", p.retryAfter);
            res.set_content(p.body, "application/json");
        });
        srv.start();
    }
    void TearDown() override {
        // An assertion that fails early skips the release in the test body. Releasing here, before
        // the engine goes, keeps a held request from outliving the test.
        srv.release();
        ShellFixture::TearDown();
    }
};

}  // namespace

TEST_P(RemoteFlow, RecordsAreParsedAndRewardedVideosWork) {
    const Served& p = GetParam();
    boot([&](engine::Engine& en) {
        // boot() sets the dispatcher for the new engine before it calls this function, so the
        // reference is to the current one.
        auto& http = en.addSystem<adapters::CurlHttpClient>(*dispatcher);
        en.addSystem<adapters::HttpRemoteConfig>(http, srv.url("/config"), 0.5);
    });
    EXPECT_EQ(sdk().valueConfrig.coinReward, 300) << "the scene's record is in force before the parse";
    // The answer comes from a real server in real time, so a fixed number of frames would not do.
    ASSERT_TRUE(runUntil([&] { return sdk().recordsParsed(); }));
    EXPECT_EQ(sdk().valueConfrig.coinReward, p.coinReward);
    EXPECT_EQ(sdk().appInform.TimeLoading, p.timeLoading);
    // One row does send day7, but as true, which does not fit and so leaves the default too.
    EXPECT_EQ(sdk().valueConfrig.day7, 22) << "members the server leaves out keep their defaults";
    EXPECT_TRUE(logged(p.logLine)) << p.logLine;
    srv.release();

    frames(1);
    ASSERT_TRUE(ads->initialized()) << "the ad adapter starts whatever the fetch gave";
    ads->completeLoad(true);
    frames(1);
    std::optional<bool> answer;
    sdk().ShowReward([&](bool ok) { answer = ok; }, services::RewardID::GetCoinInHome);
    // Runs just past the loading time in force before the video ends: 3.1 s, or 186 frames, in a
    // row with TimeLoading 3.
    seconds(p.timeLoading + 0.1);
    ads->finishVideo(true);
    frames(1);
    EXPECT_EQ(answer, true);
}

// A failed fetch leaves both defaults, 300 and 2. The two records are parsed separately: in
// InvalidValue the broken gameConfrig_android keeps 300 while appInfor_android still gives 3.
// Whole numbers written as 3.0 or 500.0 are accepted. In Throttled the clock is set to 09:00:00
// and Retry-After is 120, so the time logged is about 09:02; the expected text stops at "09:0" to
// leave room for the seconds.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, RemoteFlow,
    testing::Values(
        Served{"Success", 200,
               document("{\r\n\"TimeLoading\": 3,\r\n\"IsEnableDebug\": true\r\n}",
                        R"({"coinReward":500,"day1":400})"),
               nullptr, false, 500, 3, "Log Remote data loaded and ready (last fetch time 2026-12-24T"},
        Served{"Http500", 500, "oops", nullptr, false, 300, 2, "Log Fetch failed for unknown reason"},
        Served{"Timeout", 200, "{}", nullptr, true, 300, 2, "Log Fetch failed for unknown reason"},
        Served{"Throttled", 429, "", "120", false, 300, 2, "Log Fetch throttled until 2026-12-24T09:0"},
        Served{"InvalidValue", 200, document(R"({"TimeLoading":3,"IsEnableDebug":true})", "{coinReward: 500"),
               nullptr, false, 300, 3, "Log Fetch completed successfully!"},
        Served{
            "ANonStringMember", 200,
            R"({"gameConfrig_android":{"coinReward":500},"appInfor_android":"{\"TimeLoading\":3}"})", nullptr,
            false, 300, 3,
            R"(remote configuration: the value of "gameConfrig_android" is an object, not a string; it is ignored)"},
        Served{
            "FieldsThatDoNotFit", 200,
            document(R"({"TimeLoading":3.0})", R"({"coinReward":500.0,"day1":"400","day7":true})"), nullptr,
            false, 500, 3,
            R"(remote value gameConfrig_android: the field "day1" cannot take "400"; it keeps its default)"},
        Served{"InvalidDocument", 200, R"(["not","an","object"])", nullptr, false, 300, 2,
               "Log Fetch failed for unknown reason"}),
    [](const testing::TestParamInfo<Served>& i) { return std::string(i.param.name); });

TEST_F(ShellFixture, NoRemoteConfigurationOrRemoteDataSwitchedOffStillParsesTheBuiltInRecordsAndStartsAds) {
    for (bool disabled : {true, false}) {
        boot();
        auto* rc = e->system<adapters::FakeRemoteConfig>();
        // 900 must not turn up in either round; it would show that the served record was used.
        rc->serve({{"gameConfrig_android", R"({"coinReward":900})"}});
        if (disabled)
            rc->dependency = adapters::DependencyStatus::UnavailableDisabled;
        else
            sdk().IsUseRemoteData = false;
        sdk().valueConfrig.coinReward = 250;  // the scene's copy
        ASSERT_TRUE(runUntil([&] { return sdk().recordsParsed(); }));
        EXPECT_EQ(rc->fetchCount(), 0);
        // With the service unavailable the scene's 250 stays. With remote data switched off the
        // parse still puts 300 in its place.
        EXPECT_EQ(sdk().valueConfrig.coinReward, disabled ? 250 : 300) << disabled;
        EXPECT_EQ(sdk().appInform.TimeLoading, 2);
        EXPECT_EQ(sdk().IsNubisInitSuccess, !disabled);
        EXPECT_EQ(engine::Log::count(engine::Log::Level::Error,
                                     "Could not resolve all Nubis dependencies: UnavailableDisabled"),
                  disabled ? 1 : 0);
        frames(1);
        ASSERT_TRUE(ads->initialized());
        ads->completeLoad(true);
        frames(1);
        EXPECT_TRUE(max().IsRewardLoaded());
        // The log outlives the engine. Without this the error of the first round would be counted
        // in the second, which expects none.
        engine::Log::clearLines();
    }
}

TEST_F(ShellFixture, AFieldThatDoesNotFitIsNamedAndKeepsItsDefaultWhileTheRestOfTheRecordApplies) {
    boot();
    // 7.0 and 5e2 are whole numbers and fit an integer field. A text or an array does not, even
    // when it holds a number. In a list only the bad element goes, so [1,2.5,3] becomes 1 and 3.
    e->system<adapters::FakeRemoteConfig>()->serve(
        {{"appInfor_android", R"({"TimeLoading":"4","versionCode":7.0})"},
         {"gameConfrig_android", R"({"coinReward":5e2,"day1":[1],"coinChestAds":[1,2.5,3]})"}});
    ASSERT_TRUE(runUntil([&] { return sdk().recordsParsed(); }));
    EXPECT_EQ(sdk().appInform.TimeLoading, 2);
    EXPECT_EQ(sdk().appInform.versionCode, 7);
    EXPECT_EQ(sdk().valueConfrig.coinReward, 500);
    EXPECT_EQ(sdk().valueConfrig.day1, 300);
    EXPECT_EQ(sdk().valueConfrig.coinChestAds, (std::vector<int>{1, 3}));
    for (
        const char* line :
        {R"(remote value appInfor_android: the field "TimeLoading" cannot take "4"; it keeps its default)",
         R"(remote value gameConfrig_android: the field "day1" cannot take an array; it keeps its default)",
         R"(remote value gameConfrig_android: the element "coinChestAds[1]" cannot take 2.5; it is left out of the list)"})
        EXPECT_EQ(engine::Log::count(engine::Log::Level::Warning, line), 1) << line;
}

TEST_F(ShellFixture, RecordKeysAndTheFetchHookFollowThePrefix) {
    boot();
    int hooks = 0;
    // Starts as true, so the check below also fails if the hook never runs.
    bool parsedAtHook = true;
    // The list of hooks is static and this one refers to locals of the test; TearDown clears the
    // list.
    services::SDK::OnFetchCompleted().push_back([&] {
        ++hooks;
        parsedAtHook = sdk().recordsParsed();
    });
    sdk().Prefix = "x";
    EXPECT_EQ(sdk().GetKey(), "xappInfor_android");
    EXPECT_EQ(sdk().GetKeyGameConfig(), "gameConfrig_android");
    // Both keys are served with different values, so reading the one without the prefix would give
    // 9.
    e->system<adapters::FakeRemoteConfig>()->serve(
        {{"xappInfor_android", R"({"TimeLoading":4})"}, {"appInfor_android", R"({"TimeLoading":9})"}});
    ASSERT_TRUE(runUntil([&] { return sdk().recordsParsed(); }));
    EXPECT_EQ(sdk().appInform.TimeLoading, 4);
    EXPECT_EQ(hooks, 1);
    EXPECT_FALSE(parsedAtHook) << "the hook runs just before the parse";
    frames(3);
    EXPECT_EQ(hooks, 1);
}

TEST_F(ShellFixture, TheRemoteDebugSwitchSilencesInfoLinesButNeverWarningsOrErrors) {
    struct Case {
        const char* what;
        const char* record;
        bool infoLines;
    };
    // Leaving the switch out, or giving it a value of the wrong type, counts as off because the
    // field's default is false.
    const Case cases[] = {
        {"off", R"({"IsEnableDebug":false})", false},
        {"missing", R"({"TimeLoading":3})", false},
        {"mistyped", R"({"IsEnableDebug":"yes"})", false},
        {"on", R"({"IsEnableDebug":true})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boot();
        e->system<adapters::FakeRemoteConfig>()->serve({{"appInfor_android", c.record}});
        ASSERT_TRUE(runUntil([&] { return sdk().recordsParsed(); }));
        engine::Log::clearLines();
        engine::Log::info("an info line");
        engine::Log::warning("a warning");
        // A save that fails: the data folder is a plain file.
        tmp.write("plain", std::string("x"));
        // The path must point at the plain file until the write has been tried, so the folder is
        // put back only after the wait.
        adapters::DataFolder::setPath(tmp.file("plain"));
        gd().SetCoin(gd().Coin() + 1);
        toolkit::SaveGameManager::I().WaitForWrites();  // the writer uses the folder of its time
        adapters::DataFolder::setPath(tmp.path());
        EXPECT_EQ(engine::Log::count(engine::Log::Level::Info, "an info line"), c.infoLines ? 1 : 0);
        EXPECT_EQ(engine::Log::count(engine::Log::Level::Warning, "a warning"), 1);
        EXPECT_TRUE(logged("cannot save \"mwovjtpamcjaytifnhyqlbprths\"")) << "the error of the failed save";
        // The info switch belongs to the log, not to the engine, so the next boot would inherit
        // it.
        engine::Log::setInfoEnabled(true);
    }
}

TEST(CorrectString, EmptyIsNoneAndCarriageReturnsGo) {
    EXPECT_EQ(services::APIExtention::CorrectString(std::nullopt), std::nullopt);
    EXPECT_EQ(services::APIExtention::CorrectString(""), std::nullopt);
    // Line feeds stay, and a carriage return goes even where no line feed follows it.
    EXPECT_EQ(services::APIExtention::CorrectString("{\r\n\"a\":1\r\n}\r"), "{\n\"a\":1\n}");
}

TEST(Records, NewRecordsSerializeWithEveryFieldInDeclarationOrder) {
    EXPECT_EQ(adapters::json::dump(services::AppInform{}),
              R"({"IsTest":false,"IsEnableDebug":false,"versionCode":0,"whatNewVersion":"","BundleId":"",)"
              R"("InterstitialInterval":45,"TimeLoading":2,"NumTryLoad":0})");
    std::string v = adapters::json::dump(services::ValueConfrig{});
    // A result of 0 from rfind with start 0 means that the text begins with this piece.
    EXPECT_EQ(
        v.rfind(R"({"levelShowInter":2,"coinReward":300,"lifeReward":2,"coinChestAds":[300,350,400,450],)",
                0),
        0u)
        << v;
    auto back = adapters::json::parse<services::ValueConfrig>(v);
    ASSERT_TRUE(back);
    // Dumping the parsed copy again must give the same text, which shows that no field is lost or
    // changed on the way.
    EXPECT_EQ(adapters::json::dump(*back), v);
    EXPECT_NE(
        v.find(R"("timeSleepShowInter":10.0,"coinKillEnemy":100,"canShowInterButtonInHomeClick":false})"),
        std::string::npos);
}
