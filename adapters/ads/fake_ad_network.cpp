// SPDX-License-Identifier: MIT
#include "adapters/ads/fake_ad_network.h"

namespace adapters {

void FakeAdNetwork::initialize(const std::string& sdkKey, std::function<void()> onInitialized) {
    if (sdkKey.empty()) return;
    initialized_ = true;
    if (onInitialized) onInitialized();
}

void FakeAdNetwork::showRewarded(const std::string& adUnitId, const std::string& placement) {
    shows.push_back(placement);
    current_ = AdInfo{adUnitId, "Fake", placement, 0.01};
    if (!ready_ || showing_) {
        if (callbacks_.displayFailed) callbacks_.displayFailed({AdError::NotReady, "not ready"}, current_);
        return;
    }
    ready_ = false;
    showing_ = true;
    if (callbacks_.displayed) callbacks_.displayed(current_);
    if (callbacks_.revenuePaid) callbacks_.revenuePaid(current_);
}

void FakeAdNetwork::completeLoad(bool fill) {
    std::string unit = loads.empty() ? std::string() : loads.front();
    if (!loads.empty()) loads.erase(loads.begin());
    if (fill) {
        ready_ = true;
        if (callbacks_.loaded) callbacks_.loaded(unit, AdInfo{unit, "Fake", {}, 0.0});
    } else if (callbacks_.loadFailed) {
        callbacks_.loadFailed(unit, {AdError::NoFill, "no fill"});
    }
}

void FakeAdNetwork::finishVideo(bool earned) {
    if (!showing_) return;
    showing_ = false;
    if (earned && callbacks_.rewardReceived) callbacks_.rewardReceived(current_, AdReward{});
    if (callbacks_.hidden) callbacks_.hidden(current_);
}

void FakeAdNetwork::failDisplay() {
    if (!showing_) return;
    showing_ = false;
    if (callbacks_.displayFailed) callbacks_.displayFailed({AdError::Unspecified, "display failed"}, current_);
}

}  // namespace adapters
