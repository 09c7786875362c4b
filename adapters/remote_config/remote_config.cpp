// SPDX-License-Identifier: MIT
#include "adapters/remote_config/remote_config.h"

namespace adapters {

// Keeps default, fetched and active values apart, and delivers callbacks through a queue emptied
// in the Input phase. Fetched values wait until activation copies them over the active ones;
// lookups try the active values, then the defaults. The shared status lets a fetch be settled from
// a throttle or a recent success.
void RemoteConfig::setDefaults(Values defaults, std::function<void()> done) {
    defaults_ = std::move(defaults);
    if (done) later(std::move(done));
}

void RemoteConfig::activate(std::function<void(bool)> done) {
    bool changed = false;
    if (fetchedPending_) {
        // Compared before the copy, or the answer would be false each time.
        changed = active_ != fetched_;
        active_ = fetched_;
        fetchedPending_ = false;
    }
    if (done) later([done = std::move(done), changed] { done(changed); });
}

std::string RemoteConfig::stringValue(const std::string& key) const {
    if (auto it = active_.find(key); it != active_.end()) return it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    return {};
}

bool RemoteConfig::hasValue(const std::string& key) const {
    return active_.count(key) > 0 || defaults_.count(key) > 0;
}

void RemoteConfig::finishFetch(FetchOutcome outcome) {
    auto waiting = std::move(waiting_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    waiting_.clear();
    for (auto& w : waiting)
        if (w) later([w = std::move(w), outcome] { w(outcome); });
}

bool RemoteConfig::answeredWithoutRequest(double cacheExpirySeconds,
                                          std::function<void(FetchOutcome)>& done) {
    long long now = engine::LocalClock::now().epochSeconds();
    FetchOutcome outcome;
    // The throttle goes before the cache: while it lasts, even a fetch with fresh values faults.
    if (status_.last == FetchStatus::Last::Failure && status_.reason == FetchStatus::Reason::Throttled &&
        now < status_.throttledUntil.epochSeconds()) {
        outcome = FetchOutcome::Faulted;  // still throttled: asking again would only extend it
    } else if (cacheExpirySeconds > 0 && status_.everSucceeded &&
               now - status_.fetchTime.epochSeconds() < cacheExpirySeconds) {
        status_.last = FetchStatus::Last::Success;
        status_.reason = FetchStatus::Reason::None;
        outcome = FetchOutcome::Completed;
    } else {
        return false;
    }
    if (done) later([done = std::move(done), outcome] { done(outcome); });
    return true;
}

void RemoteConfig::step(Phase phase, engine::Engine&) {
    if (phase != Phase::Input) return;
    // Callbacks that call later() append to the other vector, so the loop's iterators stay valid.
    running_.swap(later_);
    for (auto& fn : running_) fn();  // may queue more for the next frame
    running_.clear();
}

}  // namespace adapters
