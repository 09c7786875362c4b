// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "adapters/net/backoff.h"
#include "adapters/net/http_client.h"

namespace adapters {

/// Sends events to a collector in batches: POST {"events":[…]} as JSON. A batch goes when
/// `batchSize` events wait or the oldest has waited `flushSeconds`. A failed batch is retried
/// after an exponential back-off (2 s doubling up to 5 min); a batch the collector refuses as
/// malformed (4xx other than 408 and 429) is dropped. The queue is bounded: when full, the oldest
/// events are dropped. The network work runs on the HTTP client's worker.
class EventUploader {
  public:
    struct Options {
        std::size_t batchSize = 20;
        double flushSeconds = 30.0;
        std::size_t maxQueued = 1000;
        double timeoutSeconds = 5.0;
        double backoffBaseSeconds = 2.0;
        double backoffMaxSeconds = 300.0;
    };

    /// `http` must outlive the uploader.
    EventUploader(HttpClient& http, std::string url, Options options);
    EventUploader(HttpClient& http, std::string url) : EventUploader(http, std::move(url), Options{}) {}

    /// Queues one event (its JSON text).
    void add(std::string eventJson, double now);
    /// Sends a batch when one is due; `now` is the engine's unscaled time in seconds.
    void update(double now);

    std::size_t queued() const { return queue_.size() + inFlight_.size(); }
    std::size_t dropped() const { return dropped_; }
    std::size_t sentEvents() const { return sent_; }
    bool busy() const { return busy_; }
    /// The waits chosen after each failure so far (for diagnostics and tests).
    const std::vector<double>& retryDelays() const { return delays_; }
    double nextAttemptAt() const { return nextAttempt_; }

  private:
    struct Item {
        std::string json;
        double at;
    };
    void onAnswer(const HttpResponse& r);
    void trim();

    HttpClient& http_;
    std::string url_;
    Options opt_;
    std::deque<Item> queue_;
    std::vector<Item> inFlight_;
    Backoff backoff_;
    double nextAttempt_ = 0.0;
    double now_ = 0.0;  ///< the latest time seen; answers arrive between updates
    bool busy_ = false;
    std::size_t dropped_ = 0, sent_ = 0;
    std::vector<double> delays_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace adapters
