// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "adapters/ads/ad_network.h"

namespace adapters {

/// Test double: records the calls; the test decides when loads end and how videos end, and
/// the events are raised at once from those calls.
class FakeAdNetwork : public AdNetwork {
public:
    void initialize(const std::string& sdkKey, std::function<void()> onInitialized) override;
    bool initialized() const override { return initialized_; }
    void setRewardedCallbacks(RewardedCallbacks callbacks) override { callbacks_ = std::move(callbacks); }
    void loadRewarded(const std::string& adUnitId) override { loads.push_back(adUnitId); }
    bool isRewardedReady(const std::string&) const override { return ready_; }
    void showRewarded(const std::string& adUnitId, const std::string& placement) override;
    bool showing() const override { return showing_; }
    void step(Phase, engine::Engine&) override {}

    /// Ends the oldest load: loaded when `fill`, else loadFailed with NoFill.
    void completeLoad(bool fill);
    /// Ends the video on screen: earned (reward, then hidden) or closed early (hidden).
    void finishVideo(bool earned);
    /// The video on screen fails to display.
    void failDisplay();

    std::vector<std::string> loads;
    std::vector<std::string> shows;  ///< placements

private:
    RewardedCallbacks callbacks_;
    bool initialized_ = false;
    bool ready_ = false;
    bool showing_ = false;
    AdInfo current_;
};

}  // namespace adapters
