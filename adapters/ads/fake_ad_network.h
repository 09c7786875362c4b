// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "adapters/ads/ad_network.h"

namespace adapters {

/// Test double: records the calls, and the test decides when loads end and how videos end. As
/// from the real network, every answer comes in the Input phase of the next frame, never inside
/// the call that caused it: a video is ready (and `loaded` called) one frame after completeLoad.
class FakeAdNetwork : public AdNetwork {
  public:
    void initialize(const std::string& sdkKey, std::function<void()> onInitialized) override;
    bool initialized() const override { return initialized_; }
    void setRewardedCallbacks(RewardedCallbacks callbacks) override { callbacks_ = std::move(callbacks); }
    void loadRewarded(const std::string& adUnitId) override { loads.push_back(adUnitId); }
    bool isRewardedReady(const std::string&) const override { return ready_; }
    void showRewarded(const std::string& adUnitId, const std::string& placement) override;
    bool showing() const override { return showing_; }
    void step(Phase phase, engine::Engine& engine) override;

    /// Ends the oldest load: loaded when `fill`, else loadFailed with NoFill.
    void completeLoad(bool fill);
    /// Ends the video on screen: earned (reward, then hidden) or closed early (hidden).
    void finishVideo(bool earned);
    /// The video on screen fails to display.
    void failDisplay();

    std::vector<std::string> loads;
    std::vector<std::string> shows;  ///< placements

  private:
    void later(std::function<void()> fn) { later_.push_back(std::move(fn)); }

    RewardedCallbacks callbacks_;
    bool initialized_ = false;
    bool ready_ = false;
    bool showing_ = false;
    AdInfo current_;
    std::vector<std::function<void()>> later_, running_;
};

}  // namespace adapters
