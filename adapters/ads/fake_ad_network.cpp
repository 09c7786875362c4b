// SPDX-License-Identifier: MIT
#include "adapters/ads/fake_ad_network.h"

namespace adapters {

// Imitates an ad network under a test's control by changing flags and queueing each answer with
// later. step swaps out the queue in the Input phase and runs the answers in the order they were
// queued. A load waits in loads until completeLoad, and a show stays open until finishVideo or
// failDisplay. An empty key queues nothing, so the network stays uninitialised and the callback
// does not run.
void FakeAdNetwork::initialize(const std::string& sdkKey, std::function<void()> onInitialized) {
    if (sdkKey.empty()) return;
    later([this, fn = std::move(onInitialized)] {
        initialized_ = true;
        if (fn) fn();
    });
}

void FakeAdNetwork::showRewarded(const std::string& adUnitId, const std::string& placement) {
    // Recorded before the readiness check, so refused shows are listed too.
    shows.push_back(placement);
    const AdInfo info{adUnitId, "Fake", placement, 0.01};
    if (!ready_ || showing_) {
        later([this, info] {
            if (callbacks_.displayFailed) callbacks_.displayFailed({AdError::NotReady, "not ready"}, info);
        });
        return;
    }
    current_ = info;
    // The flags change at once while the callbacks wait, so a second show in the same frame is
    // refused.
    ready_ = false;
    showing_ = true;
    later([this, info] {
        if (callbacks_.displayed) callbacks_.displayed(info);
        if (callbacks_.revenuePaid) callbacks_.revenuePaid(info);
    });
}

void FakeAdNetwork::completeLoad(bool fill) {
    // With no load waiting, the answer still goes out, with an empty ad unit.
    std::string unit = loads.empty() ? std::string() : loads.front();
    if (!loads.empty()) loads.erase(loads.begin());
    later([this, unit, fill] {
        if (fill) {
            // Set inside the queued answer so that readiness and the loaded callback arrive in the
            // same step.
            ready_ = true;
            if (callbacks_.loaded) callbacks_.loaded(unit, AdInfo{unit, "Fake", {}, 0.0});
        } else if (callbacks_.loadFailed) {
            callbacks_.loadFailed(unit, {AdError::NoFill, "no fill"});
        }
    });
}

void FakeAdNetwork::finishVideo(bool earned) {
    if (!showing_) return;
    showing_ = false;
    // Takes a copy, because a new show may overwrite current_ before this runs.
    later([this, info = current_, earned] {
        if (earned && callbacks_.rewardReceived) callbacks_.rewardReceived(info, AdReward{});
        if (callbacks_.hidden) callbacks_.hidden(info);
    });
}

void FakeAdNetwork::failDisplay() {
    if (!showing_) return;
    showing_ = false;
    later([this, info = current_] {
        if (callbacks_.displayFailed)
            callbacks_.displayFailed({AdError::Unspecified, "display failed"}, info);
    });
}

void FakeAdNetwork::step(Phase phase, engine::Engine&) {
    if (phase != Phase::Input) return;
    // Callbacks may queue more answers; those land in the other vector and wait for the next Input
    // step instead of growing the one being walked.
    running_.swap(later_);
    for (auto& fn : running_) fn();
    running_.clear();
}

}  // namespace adapters
