// SPDX-License-Identifier: MIT
#include "adapters/analytics/event_uploader.h"

#include "engine/core/log.h"

namespace adapters {

// Sends queued event texts to a collector as one JSON POST at a time and settles each batch when
// its answer comes. Events move from queue_ to inFlight_ in update(); onAnswer() then counts them
// as sent, drops them, or puts them back and sets the time of the next attempt. Nothing goes out
// by itself: update() has to be called repeatedly, with the same clock that add() gets.
EventUploader::EventUploader(HttpClient& http, std::string url, Options options)
    : http_(http),
      url_(std::move(url)),
      opt_(options),
      backoff_(options.backoffBaseSeconds, options.backoffMaxSeconds) {
    if (opt_.batchSize == 0) opt_.batchSize = 1;
    // A full batch has to fit in the queue, or the size condition in update() could not be met:
    // batchSize 20 with maxQueued 10 gives maxQueued 20.
    if (opt_.maxQueued < opt_.batchSize) opt_.maxQueued = opt_.batchSize;
}

void EventUploader::add(std::string eventJson, double now) {
    now_ = now;
    queue_.push_back({std::move(eventJson), now});
    trim();
}

void EventUploader::trim() {
    // Events in flight count towards the limit but are not dropped here. With maxQueued 1000 and
    // 20 in flight, 980 may wait.
    while (queue_.size() + inFlight_.size() > opt_.maxQueued && !queue_.empty()) {
        queue_.pop_front();
        ++dropped_;
    }
}

void EventUploader::update(double now) {
    now_ = now;
    if (busy_ || queue_.empty() || now < nextAttempt_) return;
    // After a failure even a partial batch goes once the wait is over.
    bool due = queue_.size() >= opt_.batchSize || now - queue_.front().at >= opt_.flushSeconds ||
               backoff_.failures() > 0;
    if (!due) return;
    std::string body = "{\"events\":[";
    while (!queue_.empty() && inFlight_.size() < opt_.batchSize) {
        if (!inFlight_.empty()) body += ',';
        body += queue_.front().json;
        inFlight_.push_back(std::move(queue_.front()));
        queue_.pop_front();
    }
    body += "]}";
    busy_ = true;
    HttpRequest req;
    req.method = HttpRequest::Method::Post;
    req.url = url_;
    req.body = std::move(body);
    req.headers.emplace_back("Content-Type", "application/json");
    req.timeoutSeconds = opt_.timeoutSeconds;
    req.maxBodyBytes = 64 * 1024;
    // The answer can come after the uploader is destroyed. life_ dies with it, so the expired weak
    // pointer keeps the callback from touching `this`.
    http_.send(std::move(req), [this, life = std::weak_ptr<int>(life_)](HttpResponse r) {
        if (!life.expired()) onAnswer(r);
    });
}

void EventUploader::onAnswer(const HttpResponse& r) {
    busy_ = false;
    // 408 and 429 are temporary conditions, so they take the retry path together with transport
    // errors.
    bool refused = r.error == HttpResponse::Error::None && r.status >= 400 && r.status < 500 &&
                   r.status != 408 && r.status != 429;
    if (r.ok() || refused) {
        if (refused) {
            engine::Log::warning("analytics: the collector refused a batch (" + r.describe() +
                                 "); it is dropped");
            dropped_ += inFlight_.size();
        } else {
            sent_ += inFlight_.size();
        }
        inFlight_.clear();
        backoff_.succeed();
        nextAttempt_ = 0.0;
        return;
    }
    // Back to the front of the queue, oldest first, then wait.
    for (auto it = inFlight_.rbegin(); it != inFlight_.rend(); ++it) queue_.push_front(std::move(*it));
    inFlight_.clear();
    trim();
    double wait = backoff_.fail();
    delays_.push_back(wait);
    nextAttempt_ = now_ + wait;
    engine::Log::info("analytics: upload failed (" + r.describe() + "), next try in " +
                      std::to_string(static_cast<int>(wait)) + " s");
}

}  // namespace adapters
