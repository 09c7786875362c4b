// SPDX-License-Identifier: MIT
// The review prompt: launched only when the request was granted.
#include "adapters/review/review_client.h"
#include "tests/services/shell_fixture.h"

using namespace shelltest;

namespace {

// Stands in for the review service and records what is asked of it. Answers are deferred, and
// grant is read only when the answer runs, so a test must run its frames before changing it.
struct ScriptedReview : adapters::ReviewClient {
    bool grant = true;
    int requests = 0;
    std::vector<std::string> launched;
    void requestReviewFlow(RequestDone done) override {
        ++requests;
        later([this, done] { done(grant, adapters::ReviewFlow{"https://review.example/flow"}); });
    }
    void launchReviewFlow(const adapters::ReviewFlow& flow, std::function<void()> done) override {
        launched.push_back(flow.url);
        if (done) later(done);
    }
};

}  // namespace

TEST_F(ShellFixture, TheReviewPromptIsLaunchedOnlyWhenTheRequestIsGranted) {
    boot();
    // Added after boot(), which builds a new engine and would drop anything added earlier.
    auto& review = e->addSystem<ScriptedReview>();
    frames(1);
    review.grant = false;
    sdk().ShowRate();
    frames(2);
    EXPECT_EQ(review.requests, 1);
    EXPECT_TRUE(review.launched.empty());
    review.grant = true;
    sdk().ShowRate();
    // Both the answer and the launch it leads to must fit in these frames.
    frames(2);
    EXPECT_EQ(review.launched, std::vector<std::string>{"https://review.example/flow"});
}
