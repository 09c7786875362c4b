// SPDX-License-Identifier: MIT
#include "adapters/remote_config/fake_remote_config.h"

namespace adapters {

// Plays the service from values or a failure set beforehand. fetch() queues its callback and marks
// the status Pending; settle() then writes the outcome and calls finishFetch(), at once or, while
// fetches are held, from release().
void FakeRemoteConfig::serve(Values values) {
    served_ = std::move(values);
    succeed_ = true;
}

void FakeRemoteConfig::failWith(FetchStatus::Reason reason, std::string message,
                                engine::DateTime throttledUntil) {
    succeed_ = false;
    failure_.reason = reason;
    failure_.message = std::move(message);
    failure_.throttledUntil = throttledUntil;
}

void FakeRemoteConfig::checkDependencies(std::function<void(DependencyStatus)> done) {
    // The status is copied now, so changing dependency afterwards does not alter this answer.
    if (done) later([done = std::move(done), s = dependency] { done(s); });
}

void FakeRemoteConfig::fetch(double cacheExpirySeconds, std::function<void(FetchOutcome)> done) {
    // A fetch answered here is not counted by fetchCount().
    if (answeredWithoutRequest(cacheExpirySeconds, done)) return;
    ++fetches_;
    waiting_.push_back(std::move(done));
    status_.last = FetchStatus::Last::Pending;
    if (!hold_) settle();
}

void FakeRemoteConfig::release() {
    hold_ = false;
    // With no fetch pending, release() only lifts the hold.
    if (status_.last == FetchStatus::Last::Pending) settle();
}

void FakeRemoteConfig::settle() {
    if (succeed_) {
        // Copied, not moved, so later fetches get the same values.
        fetched_ = served_;
        fetchedPending_ = true;
        status_.last = FetchStatus::Last::Success;
        status_.reason = FetchStatus::Reason::None;
        status_.fetchTime = engine::LocalClock::now();
        status_.everSucceeded = true;
        finishFetch(FetchOutcome::Completed);
    } else {
        // fetchTime, everSucceeded and the fetched values keep what the last success left.
        status_.last = FetchStatus::Last::Failure;
        status_.reason = failure_.reason;
        status_.message = failure_.message;
        status_.throttledUntil = failure_.throttledUntil;
        finishFetch(FetchOutcome::Faulted);
    }
}

}  // namespace adapters
