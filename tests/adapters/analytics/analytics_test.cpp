// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "adapters/analytics/event_file.h"
#include "adapters/analytics/event_sink.h"
#include "adapters/analytics/event_uploader.h"
#include "adapters/analytics/local_analytics.h"
#include "adapters/analytics/local_attribution.h"
#include "adapters/messaging/local_push_messaging.h"
#include "adapters/net/fake_http_client.h"
#include "engine/core/engine.h"

using namespace engine;
using namespace adapters;
namespace fs = std::filesystem;

namespace {

// Checks the path of an event from the analytics and attribution services through EventSink to its
// record, its file and the uploader, and push messaging besides. EventFile and EventUploader are
// first tested alone, the uploader with times passed in by hand and a fake HTTP client whose
// answers the test gives. SinkFixture then joins both services to one sink, and the last two tests
// let engine frames do the work. Tests that write files do so in a TempDir, which removes its
// directory when it is destroyed.
struct TempDir {
    fs::path path;
    TempDir() {
        // The process id and the object's address keep apart test processes running side by side
        // and TempDir objects alive at the same time.
        path = fs::temp_directory_path() / ("sq-services-" + std::to_string(::getpid()) + "-" +
                                            std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::create_directories(path);
    }
    ~TempDir() {
        // The overload with an error code reports failure without throwing, which a destructor
        // must not do.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// A file that cannot be opened gives an empty list, so a missing file shows up as a wrong size or
// content in the caller's check.
std::vector<std::string> linesOf(const fs::path& p) {
    std::vector<std::string> out;
    std::ifstream in(p);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

HttpResponse status(int s) {
    HttpResponse r;
    r.status = s;
    return r;
}

TEST(EventFile, RotatesBeforeItWouldPassItsBoundKeepingOnePreviousFile) {
    TempDir dir;
    EventFile file(dir.path, "events.jsonl", 100);
    const std::string line(29, 'a');  // 30 bytes with its newline: three fit in 100
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(file.append(line));
    EXPECT_FALSE(fs::exists(file.previousPath()));
    // The file holds 90 bytes; 30 more would make 120, so it becomes the previous file and the new
    // line starts a fresh one.
    ASSERT_TRUE(file.append(std::string(29, 'b')));
    EXPECT_EQ(linesOf(file.previousPath()), std::vector<std::string>(3, line));
    EXPECT_EQ(linesOf(file.path()), std::vector<std::string>{std::string(29, 'b')});
    // The b line and two c lines fill 90 bytes and the third c rotates them out, so the previous
    // file now starts with b.
    for (int i = 0; i < 3; ++i) file.append(std::string(29, 'c'));  // second rotation drops the a's
    EXPECT_EQ(linesOf(file.previousPath())[0], std::string(29, 'b'));
    EXPECT_LE(fs::file_size(file.path()), 100u);
    EXPECT_LE(fs::file_size(file.previousPath()), 100u);
}

// The first EventFile is gone before the second opens the same path, so the size has to come from
// the file on disk: 59 characters and a newline, 60 bytes.
TEST(EventFile, ContinuesAnExistingFileAndCountsItsSize) {
    TempDir dir;
    { EventFile(dir.path, "e.jsonl", 100).append(std::string(59, 'x')); }
    EventFile again(dir.path, "e.jsonl", 100);
    again.append(std::string(59, 'y'));  // 60 + 60 > 100: the old content rotates
    EXPECT_EQ(linesOf(again.previousPath()).size(), 1u);
    EXPECT_EQ(linesOf(again.path()).size(), 1u);
}

struct UploaderFixture : testing::Test {
    // Declared before the uploader, which works on it, so it is destroyed after it.
    FakeHttpClient http;
    EventUploader::Options opt;
    std::unique_ptr<EventUploader> up;
    // A test that changes opt afterwards has to call this again to get an uploader built with the
    // new values.
    void make() { up = std::make_unique<EventUploader>(http, "http://collector.example/batch", opt); }
    void SetUp() override {
        opt.batchSize = 2;
        opt.flushSeconds = 10;
        opt.maxQueued = 5;
        make();
    }
};

TEST_F(UploaderFixture, SendsFullBatchesAndLateSmallOnesAsOneJsonDocument) {
    up->add(R"({"n":1})", 0);
    up->update(1);
    EXPECT_TRUE(http.sent().empty()) << "one event waits for company";
    up->add(R"({"n":2})", 1);
    // The second event fills the batch of two, so it goes out at once, without waiting for the
    // flush time.
    up->update(1);
    ASSERT_EQ(http.sent().size(), 1u);
    const HttpRequest& req = http.sent()[0].request;
    EXPECT_EQ(req.method, HttpRequest::Method::Post);
    EXPECT_EQ(nlohmann::json::parse(req.body), nlohmann::json::parse(R"({"events":[{"n":1},{"n":2}]})"));
    http.respond(status(200));
    EXPECT_EQ(up->sentEvents(), 2u);
    up->add(R"({"n":3})", 2);
    // The third event was added at 2 and is 9 s old here, short of the 10 s flush time; at 12 it
    // is due and goes out alone.
    up->update(11);
    EXPECT_EQ(http.sent().size(), 1u);
    up->update(12);
    EXPECT_EQ(http.sent().size(), 2u) << "the oldest waited its flush time";
}

TEST_F(UploaderFixture, RetriesFailedBatchesWithExponentialBackoffUntilOneGetsThrough) {
    opt.backoffMaxSeconds = 16;
    make();
    up->add("1", 0);
    up->add("2", 0);
    double now = 0;
    for (int i = 0; i < 6; ++i) {
        up->update(now);
        ASSERT_EQ(http.unanswered(), 1) << "attempt " << i;
        // Timeouts and 503 answers take turns, so both kinds of failure must lead to a retry and
        // share one series of delays.
        http.respond(i % 2 ? status(503) : HttpResponse{HttpResponse::Error::Timeout, "timeout", 0, {}, {}});
        double wait = up->nextAttemptAt() - now;
        // Stops 0.01 s before the next attempt is due; the loop then moves on to exactly that
        // time, where the attempt must happen. Attempts fall at 0, 2, 6, 14, 30 and 46.
        up->update(now + wait - 0.01);
        EXPECT_EQ(http.unanswered(), 0) << "no try before the back-off ends";
        now += wait;
    }
    EXPECT_EQ(up->retryDelays(), (std::vector<double>{2, 4, 8, 16, 16, 16}));
    // The time is now 62, when the seventh attempt is due; it sends the same two events, which
    // have stayed queued through the failures.
    up->update(now);
    http.respond(status(204));
    EXPECT_EQ(up->sentEvents(), 2u);
    EXPECT_EQ(up->queued(), 0u);
    up->add("3", now);
    up->add("4", now);
    up->update(now);
    http.respond(status(500));
    EXPECT_EQ(up->retryDelays().back(), 2) << "a success starts the series again";
}

TEST_F(UploaderFixture, AFullQueueDropsTheOldestAndARefusedBatchIsNotRetried) {
    // Eight events meet a limit of five, so 0, 1 and 2 are dropped and 3 to 7 remain.
    for (int i = 0; i < 8; ++i) up->add(std::to_string(i), 0);
    EXPECT_EQ(up->queued(), 5u);
    EXPECT_EQ(up->dropped(), 3u);
    up->update(0);
    EXPECT_EQ(nlohmann::json::parse(http.sent()[0].request.body)["events"], nlohmann::json::parse("[3,4]"));
    // A 400 discards the batch: 3 and 4 join the three dropped earlier, making five. The next
    // batch goes out at the same time 0, so no back-off applies.
    http.respond(status(400));
    EXPECT_EQ(up->dropped(), 5u);
    up->update(0);
    EXPECT_EQ(nlohmann::json::parse(http.sent()[1].request.body)["events"], nlohmann::json::parse("[5,6]"));
}

struct SinkFixture : testing::Test {
    // The order of the members matters: the sink writes inside the directory and both services
    // write to the sink, so destruction in reverse order removes the directory last.
    TempDir dir;
    EventSink sink{dir.path};
    LocalAnalytics analytics{sink};
    // Maps event names to tokens. The services below are given a token and record the name that
    // belongs to it.
    LocalAttribution attribution{sink, {{"level_start", "abc123"}, {"level_passed", "def456"}}};
};

TEST_F(SinkFixture, RecordsBothServicesOldestFirstAndWritesTheSameToTheFile) {
    analytics.logEvent("level_start", {{"level", 3LL}});
    analytics.logEvent("TrackingLevel", {{"LevelStart", std::string("3")}});
    attribution.trackEvent("abc123");  // waits for the start
    attribution.start({"appt0ken1234", Attribution::Environment::Production, true});
    attribution.trackAdRevenue(
        {Attribution::kSourceLocalMediation, 0.0125, "USD", "SpiritLocal", "0123456789abcdef", "Revivel"});
    // The event tracked before the start is expected after it, and the ad unit is expected masked.
    auto j = nlohmann::json::parse(sink.recordJson());
    auto expected = nlohmann::json::parse(R"({"events":[
        {"service":"analytics","name":"level_start","params":{"level":3}},
        {"service":"analytics","name":"TrackingLevel","params":{"LevelStart":"3"}},
        {"service":"attribution","name":"start","params":{"environment":"production","sendInBackground":"true"}},
        {"service":"attribution","name":"level_start","params":{}},
        {"service":"attribution","name":"ad_revenue","params":{"source":"local_mediation","revenue":0.0125,
          "currency":"USD","network":"SpiritLocal","adUnit":"********","placement":"Revivel"}}]})");
    EXPECT_EQ(j, expected);
    auto lines = linesOf(sink.file()->path());
    ASSERT_EQ(lines.size(), 5u);
    auto first = nlohmann::json::parse(lines[0]);
    EXPECT_TRUE(first.contains("time"));
    // The file adds a time to each event that the record lacks; it is removed so that the two can
    // be compared.
    first.erase("time");
    EXPECT_EQ(first, expected["events"][0]);
    // Joins the record and the file lines so that one search covers both for the event token, the
    // app token and the ad unit.
    std::string all = sink.recordJson();
    for (const auto& l : lines) all += l;
    for (const char* secret : {"abc123", "appt0ken1234", "0123456789abcdef"})
        EXPECT_EQ(all.find(secret), std::string::npos) << "secrets never reach the record or the file";
}

TEST_F(SinkFixture, OnlyTheFirstAttributionStartCounts) {
    attribution.start({"tok", Attribution::Environment::Production, false});
    attribution.start({"tok", Attribution::Environment::Sandbox, false});
    attribution.trackEvent("nope00");
    // Two events stand for three calls: the second start leaves no trace, and a token missing from
    // the table is recorded under a general name instead of the token.
    ASSERT_EQ(sink.events().size(), 2u);
    EXPECT_EQ(std::get<std::string>(sink.events()[0].params[0].value), "production");
    EXPECT_EQ(sink.events()[1].name, "unknown_event");
}

TEST(EventSinkUpload, GoesThroughTheUploaderOnTheEngineClock) {
    Engine e;
    e.time().setDeterministic(true);
    e.scenes().setBuildList({{"A", nullptr}});
    e.scenes().loadNow(0);
    auto& http = e.addSystem<FakeHttpClient>();
    EventUploader::Options opt;
    // A single event makes a full batch, so the first frame sends it without a flush wait.
    opt.batchSize = 1;
    auto& sink =
        e.addSystem<EventSink>(fs::path(), std::make_unique<EventUploader>(http, "http://c.example/", opt));
    LocalAnalytics analytics(sink);
    analytics.logEvent("a");
    EXPECT_EQ(sink.file(), nullptr);
    // No update is called by hand: the sink is an engine system, and the frame drives its
    // uploader.
    e.frame();
    ASSERT_EQ(http.sent().size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(http.sent()[0].request.body)["events"][0]["name"], "a");
}

TEST(PushMessaging, AnnouncesTheTokenAlsoToLateListenersAndDeliversMessages) {
    Engine e;
    e.scenes().setBuildList({{"A", nullptr}});
    e.scenes().loadNow(0);
    auto& push = e.addSystem<LocalPushMessaging>();
    std::vector<std::string> tokens, senders;
    push.onTokenReceived([&](const std::string& t) { tokens.push_back(t); });
    e.frame();
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_FALSE(tokens[0].empty());
    // Registered after the token was announced; the next frame must give this listener the same
    // token without telling the first one again, which makes two entries and not three.
    push.onTokenReceived([&](const std::string& t) { tokens.push_back(t); });
    push.onMessageReceived([&](const PushMessage& m) { senders.push_back(m.from); });
    push.deliver({"news-sender", {}});
    e.frame();
    EXPECT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[1], tokens[0]);
    EXPECT_EQ(senders, std::vector<std::string>{"news-sender"});
    // One more frame would expose a token that is announced again in every frame.
    e.frame();
    EXPECT_EQ(tokens.size(), 2u) << "announced once per listener";
}

}  // namespace
