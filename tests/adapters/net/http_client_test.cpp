// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "adapters/net/backoff.h"
#include "adapters/net/curl_http_client.h"
#include "adapters/net/network_reachability.h"
#include "tests/adapters/net/loopback_server.h"

using namespace engine;
using namespace adapters;
using testing_support::drainUntil;
using testing_support::LoopbackServer;

namespace {

// Checks CurlHttpClient against an HTTP server in the same process, then Backoff and
// SystemReachability on their own. The client queues its answers in the MainThreadDispatcher, and
// a callback runs when the test thread drains it. The fixture's send() hides this behind one
// blocking call, which most of the tests use. SetUp adds the handlers before the server starts and
// builds the client last.
struct HttpFixture : testing::Test {
    LoopbackServer srv;
    MainThreadDispatcher dispatcher;
    // Declared after the dispatcher, so it is destroyed before it. Being optional, it can also be
    // ended early by a test.
    std::optional<CurlHttpClient> client;
    std::optional<HttpResponse> got;
    std::thread::id answeredOn;

    void SetUp() override {
        srv.server.Get("/hello", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("hi " + req.get_header_value("X-Who"), "text/plain");
            res.set_header("X-Reply", "yes");
        });
        srv.server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.body + "|" + req.get_header_value("Content-Type"), "text/plain");
        });
        srv.server.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("boom", "text/plain");
        });
        srv.server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // Keeps the request unanswered until TearDown releases it, or for 10 seconds, far
            // longer than the timeout under test.
            srv.hold();
            res.set_content("late", "text/plain");
        });
        srv.server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(2000, 'x'), "text/plain");
        });
        srv.start();
        client.emplace(dispatcher);
    }
    void TearDown() override { srv.release(); }

    HttpResponse send(HttpRequest req) {
        // An answer left from an earlier send() would end the wait below at once and be returned
        // as the new one.
        got.reset();
        client->send(std::move(req), [this](HttpResponse r) {
            answeredOn = std::this_thread::get_id();
            got = std::move(r);
        });
        EXPECT_TRUE(drainUntil(dispatcher, [&] { return got.has_value(); }));
        EXPECT_EQ(answeredOn, std::this_thread::get_id()) << "answers run on the thread that drains";
        // If no answer came, an empty response lets the test go on to its own checks instead of
        // reading an empty optional.
        return got.value_or(HttpResponse{});
    }
    HttpRequest get(const std::string& path) {
        HttpRequest r;
        r.url = srv.url(path);
        return r;
    }
};

TEST_F(HttpFixture, GetSendsHeadersAndReturnsBodyStatusAndHeaders) {
    HttpRequest r = get("/hello");
    r.headers.emplace_back("X-Who", "spirit");
    HttpResponse res = send(r);
    EXPECT_TRUE(res.ok());
    EXPECT_EQ(res.body, "hi spirit");
    // The server sent X-Reply, so the header lookup must ignore case.
    EXPECT_EQ(res.header("x-reply"), "yes");
}

TEST_F(HttpFixture, PostSendsItsBody) {
    HttpRequest r = get("/echo");
    r.method = HttpRequest::Method::Post;
    r.body = "{\"a\":1}";
    r.headers.emplace_back("Content-Type", "application/json");
    EXPECT_EQ(send(r).body, "{\"a\":1}|application/json");
}

TEST_F(HttpFixture, AnErrorStatusIsAnAnsweredExchange) {
    HttpResponse res = send(get("/fail"));
    // The error field tells whether the exchange worked and is separate from the HTTP status.
    // Callers that need success must ask ok(), which is false for a 500.
    EXPECT_EQ(res.error, HttpResponse::Error::None);
    EXPECT_EQ(res.status, 500);
    EXPECT_FALSE(res.ok());
    EXPECT_EQ(res.describe(), "HTTP 500");
}

TEST_F(HttpFixture, NoAnswerInTimeIsATimeout) {
    HttpRequest r = get("/slow");
    r.timeoutSeconds = 0.2;
    HttpResponse res = send(r);
    EXPECT_EQ(res.error, HttpResponse::Error::Timeout);
    // Status 0 means that no status was received.
    EXPECT_EQ(res.status, 0);
}

TEST_F(HttpFixture, ABodyOverTheCapIsRefused) {
    HttpRequest r = get("/big");
    r.maxBodyBytes = 1000;
    HttpResponse res = send(r);
    EXPECT_EQ(res.error, HttpResponse::Error::TooLarge);
    // The part of the body that had arrived is not handed out.
    EXPECT_TRUE(res.body.empty());
    r.maxBodyBytes = 2000;  // exactly at the cap is fine
    EXPECT_EQ(send(r).body.size(), 2000u);
}

TEST_F(HttpFixture, OnlyHttpAndHttpsAreSpoken) {
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/", "gopher://x", ""}) {
        HttpRequest r;
        r.url = url;
        EXPECT_EQ(send(r).error, HttpResponse::Error::BadUrl) << url;
    }
}

TEST_F(HttpFixture, AnswersWaitForTheMainThreadAndStopWithTheClient) {
    bool answered = false;
    // Calls the client directly because the fixture's send() would drain the dispatcher, and this
    // test needs the answer to stay queued.
    client->send(get("/hello"), [&](HttpResponse) { answered = true; });
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (dispatcher.pending() == 0 && std::chrono::steady_clock::now() < end) std::this_thread::yield();
    ASSERT_EQ(dispatcher.pending(), 1u);
    // The answer is queued, not run, until the main thread drains; a client gone by then answers nothing.
    EXPECT_FALSE(answered);
    client.reset();
    dispatcher.drain();
    EXPECT_FALSE(answered);
}

TEST(Backoff, DoublesFromTwoSecondsUpToItsCapAndRestartsAfterASuccess) {
    Backoff b(2.0, 64.0);
    std::vector<double> series;
    for (int i = 0; i < 8; ++i) series.push_back(b.fail());
    // The delay doubles from 2 and reaches the cap at the sixth failure, then stays there.
    EXPECT_EQ(series, (std::vector<double>{2, 4, 8, 16, 32, 64, 64, 64}));
    b.succeed();
    EXPECT_EQ(b.fail(), 2.0);
    // Doubling without a limit would pass the range of a double after about 1000 steps, so the
    // delay must stay at the cap however many failures follow.
    for (int i = 0; i < 5000; ++i) b.fail();
    EXPECT_EQ(b.currentDelay(), 64.0);
}

}  // namespace

namespace {
TEST(Reachability, FollowsAnOverrideAndOtherwiseTheSystem) {
    SystemReachability sys;
    // The machine running the test may be offline, so the result is compared with the system's own
    // answer, not with a fixed value.
    EXPECT_EQ(sys.reachable(), SystemReachability::interfacesUp());
    sys.setOverride(false);
    EXPECT_FALSE(sys.reachable());
    sys.setOverride(true);
    EXPECT_TRUE(sys.reachable());
}
}  // namespace
