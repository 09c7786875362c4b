// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>

#include "adapters/net/curl_http_client.h"
#include "adapters/remote_config/fake_remote_config.h"
#include "adapters/remote_config/http_remote_config.h"
#include "adapters/remote_config/remote_document.h"
#include "engine/core/engine.h"
#include "engine/core/local_clock.h"
#include "engine/core/log.h"
#include "tests/adapters/net/loopback_server.h"

using namespace engine;
using namespace adapters;
using testing_support::LoopbackServer;

namespace {

// Checks HttpRemoteConfig against a server in the same process, and on their own the document
// parser, the Retry-After reader and the fake service. In the fixture a fetch goes out through
// CurlHttpClient, its answer waits in the MainThreadDispatcher, and an engine frame delivers it.
// fetchAndActivate() drives that path and then puts the values in force. Tests steer the server
// through body, status and retryAfter, and steer throttling by setting LocalClock.
const char* kAppKey = "appInfor_android";
const char* kGameKey = "gameConfrig_android";

// The engine owns the systems, and svc and dispatcher only point into it. Both pointers are
// renewed by make() and must not be kept across a call to it.
struct RemoteConfigFixture : testing::Test {
    LoopbackServer srv;
    std::string body = "{}";
    int status = 200;
    std::string retryAfter;
    // Atomic because the server's thread counts while the test's thread reads.
    std::atomic<int> hits{0};
    std::optional<Engine> engine;
    HttpRemoteConfig* svc = nullptr;
    MainThreadDispatcher* dispatcher = nullptr;

    void SetUp() override {
        // A fixed time lets the tests name the exact fetch time and the end of a throttle.
        LocalClock::set(*DateTime::parseIso("2026-05-01T12:00:00"));
        // The handler reads body, status and retryAfter at each request, so a test may set them
        // after the server has started. They are changed only between fetches, while no request is
        // running.
        srv.server.Get("/config", [this](const httplib::Request&, httplib::Response& res) {
            ++hits;
            res.status = status;
            if (!retryAfter.empty()) res.set_header("Retry-After", retryAfter);
            res.set_content(body, "application/json");
        });
        srv.server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            srv.hold();
            res.set_content("{}", "application/json");
        });
        srv.start();
        make("/config");
    }
    void TearDown() override {
        // A held /slow handler is let go first, so that nothing below has to wait for it.
        srv.release();
        engine.reset();
        // The clock is shared by the whole process, so a fixed time left here would reach later
        // tests.
        LocalClock::useSystem();
    }
    // Builds a new engine and service, so no fetched values, status or throttle carry over from
    // the last one. An empty path gives a service without an address.
    void make(const std::string& path, double timeout = 5.0) {
        engine.reset();
        engine.emplace();
        engine->time().setDeterministic(true);
        engine->scenes().setBuildList({{"A", nullptr}});
        engine->scenes().loadNow(0);
        dispatcher = &engine->addSystem<MainThreadDispatcher>();
        // The order matters: each system takes the one added before it by reference.
        auto& http = engine->addSystem<CurlHttpClient>(*dispatcher);
        svc = &engine->addSystem<HttpRemoteConfig>(http, path.empty() ? "" : srv.url(path), timeout);
        // The defaults differ from the values the tests serve, 300 coins against 500 or 700, so a
        // check can tell which of them is in force.
        svc->setDefaults({{kAppKey, "{\"TimeLoading\":2}"}, {kGameKey, "{\"coinReward\":300}"}});
    }
    // Fetches and activates like the game's start-up; returns how the fetch task ended.
    FetchOutcome fetchAndActivate() {
        std::optional<FetchOutcome> outcome;
        svc->fetch(0.0, [&](FetchOutcome o) { outcome = o; });
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Frames only when an answer is waiting, so that the game clock stands still meanwhile.
        engine->frame();
        while (!outcome && std::chrono::steady_clock::now() < end) {
            if (dispatcher->pending() > 0)
                engine->frame();
            else
                std::this_thread::yield();
        }
        EXPECT_TRUE(outcome.has_value());
        // A failed fetch is not activated here. The test of failures calls activate() itself to
        // show that it changes nothing.
        if (outcome == FetchOutcome::Completed) svc->activate();
        // Cancelled is an outcome no test expects, so a fetch that never ended fails the caller's
        // comparison.
        return outcome.value_or(FetchOutcome::Cancelled);
    }
};

TEST_F(RemoteConfigFixture, ASuccessfulFetchPutsTheServedValuesInForceAndKeepsDefaultsForMissingOnes) {
    // The value is a JSON string that holds JSON text of its own. The service hands that inner
    // text on as it is and does not parse it.
    body = R"({"gameConfrig_android": "{\"coinReward\":500}"})";
    EXPECT_EQ(svc->stringValue(kGameKey), "{\"coinReward\":300}");  // defaults before any fetch
    EXPECT_EQ(fetchAndActivate(), FetchOutcome::Completed);
    EXPECT_EQ(svc->lastFetchStatus().last, FetchStatus::Last::Success);
    // The first 16 characters end at the minutes, so the seconds do not matter.
    EXPECT_EQ(svc->lastFetchStatus().fetchTime.iso().substr(0, 16), "2026-05-01T12:00");
    EXPECT_EQ(svc->stringValue(kGameKey), "{\"coinReward\":500}");
    EXPECT_EQ(svc->stringValue(kAppKey), "{\"TimeLoading\":2}")
        << "a member the server lacks keeps its default";
    // A key with neither a served value nor a default gives an empty string.
    EXPECT_EQ(svc->stringValue("nothing"), "");
    // Zero cache expiry: every fetch asks the server again.
    fetchAndActivate();
    EXPECT_EQ(hits.load(), 2);
}

TEST_F(RemoteConfigFixture, CrLfLineEndsParseAndValuesArriveByteForByte) {
    // The outer line ends are whitespace between JSON tokens. The inner ones are escapes within
    // the string and must come out as real CR and LF characters.
    body = "{\r\n  \"appInfor_android\": \"{\\r\\n  \\\"IsTest\\\": false\\r\\n}\"\r\n}\r\n";
    EXPECT_EQ(fetchAndActivate(), FetchOutcome::Completed);
    EXPECT_EQ(svc->stringValue(kAppKey), "{\r\n  \"IsTest\": false\r\n}");
}

TEST_F(RemoteConfigFixture, AMemberThatIsNotAStringIsIgnoredWithAWarningAndTheRestApplies) {
    body = R"({"appInfor_android": {"IsTest": true}, "gameConfrig_android": "{\"coinReward\":700}", "x": 3})";
    // Lines logged by earlier tests would disturb the count of exactly one warning each.
    engine::Log::clearLines();
    EXPECT_EQ(fetchAndActivate(), FetchOutcome::Completed);
    EXPECT_EQ(svc->stringValue(kGameKey), "{\"coinReward\":700}");
    EXPECT_EQ(svc->stringValue(kAppKey), "{\"TimeLoading\":2}") << "the ignored member keeps its default";
    for (
        const char* line :
        {R"(remote configuration: the value of "appInfor_android" is an object, not a string; it is ignored)",
         R"(remote configuration: the value of "x" is a number, not a string; it is ignored)"})
        EXPECT_EQ(engine::Log::count(engine::Log::Level::Warning, line), 1) << line;
}

// The name labels the case in a failure report, and messagePart is text that the status message
// must contain.
struct FailureCase {
    const char* name;
    int status;
    std::string body;
    const char* messagePart;
};

TEST_F(RemoteConfigFixture, FailuresLeaveTheValuesInForce) {
    // The first two cases fail by status although their body is valid, the others by body although
    // the status is 200. The oversize body is valid JSON, with 8 bytes around a string that alone
    // has the allowed length, so only its size is wrong.
    const FailureCase cases[] = {
        {"server error", 500, "{}", "HTTP 500"},
        {"not found", 404, "{}", "HTTP 404"},
        {"invalid JSON", 200, "{\"appInfor_android\": ", "not valid JSON"},
        {"not an object", 200, "[\"a\"]", "not a JSON object"},
        {"empty body", 200, "", "not valid JSON"},
        {"oversize body", 200, "{\"k\":\"" + std::string(HttpRemoteConfig::kMaxDocumentBytes, 'x') + "\"}",
         "larger than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new service for each case keeps the failure of the previous one from passing for this
        // one.
        make("/config");
        status = c.status;
        body = c.body;
        EXPECT_EQ(fetchAndActivate(), FetchOutcome::Faulted);
        const FetchStatus& st = svc->lastFetchStatus();
        EXPECT_EQ(st.last, FetchStatus::Last::Failure);
        EXPECT_EQ(st.reason, FetchStatus::Reason::Error);
        EXPECT_NE(st.message.find(c.messagePart), std::string::npos) << st.message;
        // Activating after a failed fetch must leave the defaults in force, not replace them with
        // an empty set.
        svc->activate();
        EXPECT_EQ(svc->stringValue(kAppKey), "{\"TimeLoading\":2}");
        EXPECT_EQ(svc->stringValue(kGameKey), "{\"coinReward\":300}");
    }
}

TEST_F(RemoteConfigFixture, ATimeoutIsAFailure) {
    make("/slow", 0.2);
    EXPECT_EQ(fetchAndActivate(), FetchOutcome::Faulted);
    EXPECT_EQ(svc->lastFetchStatus().reason, FetchStatus::Reason::Error);
    EXPECT_EQ(svc->stringValue(kAppKey), "{\"TimeLoading\":2}");
}

TEST_F(RemoteConfigFixture, TooManyRequestsThrottlesUntilRetryAfterWithoutAskingAgain) {
    status = 429;
    retryAfter = "120";
    EXPECT_EQ(fetchAndActivate(), FetchOutcome::Faulted);
    const FetchStatus& st = svc->lastFetchStatus();
    EXPECT_EQ(st.last, FetchStatus::Last::Failure);
    EXPECT_EQ(st.reason, FetchStatus::Reason::Throttled);
    // 12:00 plus the 120 seconds of Retry-After gives 12:02.
    EXPECT_EQ(st.throttledUntil.iso().substr(0, 16), "2026-05-01T12:02");
    // The server would now answer well, so the second failure and the unchanged hit count show
    // that the service refuses by itself without sending a request.
    status = 200;
    EXPECT_EQ(fetchAndActivate(), FetchOutcome::Faulted) << "still throttled";
    EXPECT_EQ(hits.load(), 1);
    // One second past the end of the throttle. Moving the clock is enough to allow the next
    // request.
    LocalClock::set(*DateTime::parseIso("2026-05-01T12:02:01"));
    EXPECT_EQ(fetchAndActivate(), FetchOutcome::Completed);
    EXPECT_EQ(hits.load(), 2);
}

TEST_F(RemoteConfigFixture, AHugeRetryAfterThrottlesForTheLongestAllowedTimeOnly) {
    // Added to the clock as it came, the largest 64-bit number overflowed and left no throttle.
    status = 429;
    retryAfter = "9223372036854775807";
    EXPECT_EQ(fetchAndActivate(), FetchOutcome::Faulted);
    EXPECT_EQ(svc->lastFetchStatus().reason, FetchStatus::Reason::Throttled);
    // The wait is cut to one day: from 12:00 on May 1 to 12:00 on May 2.
    EXPECT_EQ(svc->lastFetchStatus().throttledUntil.iso().substr(0, 16), "2026-05-02T12:00");
    status = 200;
    EXPECT_EQ(fetchAndActivate(), FetchOutcome::Faulted) << "still throttled";
    EXPECT_EQ(hits.load(), 1);
}

TEST(RetryAfter, ReadsSecondsOrAnHttpDate) {
    // The reference time is 07:27:00, so a date of 07:28:00 in the header means 60 seconds.
    long long now = DateTime{2015, 10, 21, 7, 27, 0}.epochSeconds();
    EXPECT_EQ(HttpRemoteConfig::retryAfterSeconds("30", now), 30);
    // Spaces around the number are skipped, and 0 is a proper answer that means no wait.
    EXPECT_EQ(HttpRemoteConfig::retryAfterSeconds(" 0 ", now), 0);
    EXPECT_EQ(HttpRemoteConfig::retryAfterSeconds("Wed, 21 Oct 2015 07:28:00 GMT", now), 60);
    EXPECT_EQ(HttpRemoteConfig::retryAfterSeconds("Wed, 21 Oct 2015 07:00:00 GMT", now), 0) << "a past date";
    const double most = HttpRemoteConfig::kMaxThrottleSeconds;
    // The largest 64-bit number, a number too long for 64 bits and a date thousands of years away
    // all end at the same cap.
    for (const char* huge :
         {"9223372036854775807", "99999999999999999999999", "Fri, 31 Dec 9999 23:59:59 GMT"})
        EXPECT_EQ(HttpRemoteConfig::retryAfterSeconds(huge, now), most) << huge;
    // A negative result marks a header that cannot be used, which keeps it apart from a real 0.
    // Negative numbers, an unknown month and a date without GMT all count as such.
    for (const char* bad : {"", "-5", "-99999999999999999999999", "soon", "Wed, 21 Foo 2015 07:28:00 GMT",
                            "Wed, 21 Oct 2015 07:28:00"})
        EXPECT_LT(HttpRemoteConfig::retryAfterSeconds(bad, now), 0) << bad;
}

TEST_F(RemoteConfigFixture, NoAddressMeansUnavailable) {
    make("");
    std::optional<DependencyStatus> dep;
    svc->checkDependencies([&](DependencyStatus s) { dep = s; });
    EXPECT_FALSE(dep) << "answers come in a later frame";
    engine->frame();
    EXPECT_EQ(dep, DependencyStatus::UnavailableDisabled);
    // This replaces the service, so the question is put again through the renewed svc.
    make("/config");
    svc->checkDependencies([&](DependencyStatus s) { dep = s; });
    engine->frame();
    EXPECT_EQ(dep, DependencyStatus::Available);
}

TEST(RemoteDocument, KeepsTheStringMembersOfAnObjectAndNamesTheOthers) {
    auto ok = RemoteDocument::parse(R"({"a":"1","b":"","a":"2"})");
    ASSERT_TRUE(ok.ok);
    // When a name comes twice with string values, the last one wins. An empty string is a value
    // like others and is kept.
    EXPECT_EQ(ok.values, (std::map<std::string, std::string>{{"a", "2"}, {"b", ""}}));
    EXPECT_TRUE(ok.warnings.empty());
    EXPECT_TRUE(RemoteDocument::parse("{}").ok);

    auto mixed = RemoteDocument::parse(
        R"({"flag":true,"a":"1","n":500.0,"list":["x",{"b":"2"}],"obj":{"c":"3","d":[[[]]]},"none":null,"z":"4"})");
    ASSERT_TRUE(mixed.ok) << mixed.error;
    // Strings nested inside an ignored list or object are not picked up: neither "b" nor "c"
    // appears.
    EXPECT_EQ(mixed.values, (std::map<std::string, std::string>{{"a", "1"}, {"z", "4"}}));
    // The warnings follow the order of the document and name the type that was found.
    EXPECT_EQ(mixed.warnings, (std::vector<std::string>{
                                  R"(the value of "flag" is a boolean, not a string; it is ignored)",
                                  R"(the value of "n" is a number, not a string; it is ignored)",
                                  R"(the value of "list" is an array, not a string; it is ignored)",
                                  R"(the value of "obj" is an object, not a string; it is ignored)",
                                  R"(the value of "none" is null, not a string; it is ignored)",
                              }));
    // A string given after a member that was ignored under the same name still counts.
    EXPECT_EQ(RemoteDocument::parse(R"({"a":1,"a":"2"})").values.at("a"), "2");
    // In the other order, the ignored number does not remove the string that came before it.
    EXPECT_EQ(RemoteDocument::parse(R"({"a":"1","a":2})").values.at("a"), "1");

    // Besides broken JSON, the list has valid JSON that is not an object, and a complete object
    // followed by more text.
    for (const char* bad : {"", "null", "\"x\"", "[\"1\"]", "{\"a\":\"1\"} trailing", "{\"a\":\"1\",}",
                            "{\"a\":[\"1\"}", "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["}) {
        auto doc = RemoteDocument::parse(bad);
        EXPECT_FALSE(doc.ok) << bad;
        // Some of these texts hold a complete member before the error, such as {"a":"1",}. It must
        // not be handed out, so a failed parse gives nothing in part.
        EXPECT_TRUE(doc.values.empty() && doc.warnings.empty()) << bad;
    }
    // The value of "b" would be ignored anyway, but its depth still counts and fails the whole
    // document.
    auto deep =
        RemoteDocument::parse(R"({"a":"1","b":)" + std::string(100000, '[') + std::string(100000, ']') + "}");
    EXPECT_FALSE(deep.ok);
    EXPECT_EQ(deep.error, "the document is nested more than 64 levels deep");
    // A valid object padded with spaces, so the size alone makes it fail.
    auto big = RemoteDocument::parse(R"({"a":"1"})" + std::string(RemoteDocument::kMaxBytes, ' '));
    EXPECT_FALSE(big.ok);
    EXPECT_NE(big.error.find("bytes, more than the 1048576 allowed"), std::string::npos) << big.error;
}

// The fake keeps the timing of the real service: fetch() returns first, the outcome comes with the
// next frame, and the test then calls activate() to use the served values. This lets code that
// relies on a later answer be tested without a network.
TEST(FakeRemoteConfig, ServesScriptedOutcomesInALaterFrame) {
    Engine e;
    e.scenes().setBuildList({{"A", nullptr}});
    e.scenes().loadNow(0);
    auto& fake = e.addSystem<FakeRemoteConfig>();
    fake.setDefaults({{"k", "default"}});
    fake.serve({{"k", "served"}});
    std::optional<FetchOutcome> out;
    fake.fetch(0, [&](FetchOutcome o) { out = o; });
    EXPECT_FALSE(out);
    e.frame();
    EXPECT_EQ(out, FetchOutcome::Completed);
    fake.activate();
    EXPECT_EQ(fake.stringValue("k"), "served");
    fake.failWith(FetchStatus::Reason::Error, "offline");
    fake.fetch(0, [&](FetchOutcome o) { out = o; });
    e.frame();
    EXPECT_EQ(out, FetchOutcome::Faulted);
    // The failed fetch leaves the values activated earlier in force and does not fall back to the
    // defaults.
    EXPECT_EQ(fake.stringValue("k"), "served");
}

}  // namespace
