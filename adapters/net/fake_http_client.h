// SPDX-License-Identifier: MIT
#pragma once

#include <deque>
#include <vector>

#include "adapters/net/http_client.h"

namespace adapters {

/// Test double: keeps every request and answers only when the test says so (respond), or at
/// once from a queue of canned answers (the main-thread rule holds: answers run from step()).
class FakeHttpClient : public HttpClient {
  public:
    struct Sent {
        HttpRequest request;
        HttpCallback done;
        bool answered = false;
    };

    void send(HttpRequest request, HttpCallback done) override;
    /// Answers the oldest unanswered request now (on the caller's thread, the main thread).
    bool respond(HttpResponse response);
    /// Answers every later request with `response` at the next step.
    void answerAlways(HttpResponse response);

    const std::vector<Sent>& sent() const { return sent_; }
    int unanswered() const;

    void step(Phase phase, engine::Engine& engine) override;

  private:
    std::vector<Sent> sent_;
    bool always_ = false;
    HttpResponse canned_;
};

}  // namespace adapters
