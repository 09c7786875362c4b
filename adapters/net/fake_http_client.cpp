// SPDX-License-Identifier: MIT
#include "adapters/net/fake_http_client.h"

namespace adapters {

// Records requests in sent_ and answers them oldest first, either by respond() or, after
// answerAlways(), from step(). Answered entries stay in the list, marked, so a test can inspect
// them.
void FakeHttpClient::send(HttpRequest request, HttpCallback done) {
    sent_.push_back({std::move(request), std::move(done), false});
}

bool FakeHttpClient::respond(HttpResponse response) {
    for (std::size_t i = 0; i < sent_.size(); ++i) {
        if (sent_[i].answered) continue;
        sent_[i].answered = true;
        HttpCallback done = sent_[i].done;  // the callback may send again and grow sent_
        if (done) done(std::move(response));
        return true;
    }
    // Nothing was waiting, so the response is dropped.
    return false;
}

void FakeHttpClient::answerAlways(HttpResponse response) {
    always_ = true;
    canned_ = std::move(response);
}

int FakeHttpClient::unanswered() const {
    int n = 0;
    for (const auto& s : sent_) n += s.answered ? 0 : 1;
    return n;
}

void FakeHttpClient::step(Phase phase, engine::Engine&) {
    // The count is taken afresh on each round, so requests sent by callbacks are answered too.
    if (phase != Phase::Input || !always_) return;
    while (unanswered() > 0) respond(canned_);
}

}  // namespace adapters
