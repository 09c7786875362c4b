// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "services/ad_types/reward_id.h"
#include "services/remote_records/app_inform.h"

namespace adapters {
class AdNetwork;
}

namespace services {

/// The ad adapter over the ad network: starts it, keeps one rewarded video loaded (retrying
/// after 2, 4, 8, 16, 32 and then every 64 s of real time), shows it behind the hub's loading
/// overlay, turns the network's events into one boolean answer, counts earned rewards and
/// reports ad revenue. The publisher's key and ad units come from the settings and are never
/// logged.
class MaxManager : public engine::Component {
  public:
    AppInform appInform;
    /// Where the answer of the current rewarded video goes; kept until the next request.
    static inline std::function<void(bool)> onCloseReward;
    bool succses = false;
    int retryAttempt = 0;

    static constexpr const char* kFailedToShow = "Video Ads Failed To Show";
    /// Told true when a rewarded video starts playing and false when it is closed (the shell
    /// holds back its return-to-app interstitial meanwhile).
    std::function<void(bool playing)> onVideoPlaying;

    void InitMax(const AppInform& infor);
    /// Shows the loaded video, else answers false at once (with a toast). `prepare` runs just
    /// before the video is asked for and is handed the call that asks for it (the shell's
    /// loading overlay runs it when it closes); without one the video is asked for at once.
    void ShowReward(std::function<void(bool)> onClose, RewardID rewardId,
                    std::function<void(std::function<void()> show)> prepare = {});
    bool IsRewardLoaded() const;
    void LoadRewardedAd();
    void HideBanner();

    /// Seconds before the next load after `attempt` consecutive failures: 2^min(6, attempt).
    static double RetryDelay(int attempt);

    void onDestroy() override;

  private:
    adapters::AdNetwork* network() const;
    void OnSdkInitialized();
    void InitializeRewardedAds();
    void OnRewardedAdLoaded();
    void OnRewardedAdLoadFailed();
    void OnRewardedAdHidden();
    void AnswerReward(bool ok);
    bool internetAvailable() const;

    std::string rewardedUnit_, bannerUnit_, appToken_;
};

}  // namespace services
