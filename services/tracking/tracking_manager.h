// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <string>

#include "adapters/ads/ad_types.h"
#include "services/ad_types/ads_type.h"
#include "services/ad_types/reward_id.h"
#include "services/tracking/level_type.h"
#include "toolkit/singletons/singleton_component.h"

namespace services {

/// Reports what players do to analytics (named events) and attribution (events by token, ad
/// revenue): every level start, pass and failure, the first start and first pass of each level
/// once per installation (marks "LS_n" and "LC_n" in the preference store), every rewarded
/// request and the revenue of every paid impression. Attribution tokens never reach the log.
class TrackingManager : public toolkit::SingletonComponent<TrackingManager> {
  public:
    static constexpr const char* kTypeName = "TrackingManager";

    /// `param` is the level number; `additionalParams` are accepted and not sent.
    void LevelTracking(LevelType levelType, int param,
                       const std::map<std::string, std::string>& additionalParams = {});
    void FistLevelTracking(LevelType levelType, int level);
    void TrackingAds(AdsType adsType, bool has_ads, bool hasInterne, RewardID placement);
    void TrackAdRevenue(const adapters::AdInfo& adInfo);
    void EnableBackgroundTracking();

    void onStart() override { EnableBackgroundTracking(); }

    static std::string StartMark(int level) { return "LS_" + std::to_string(level); }
    static std::string CompleteMark(int level) { return "LC_" + std::to_string(level); }

  private:
    void SendLevelEvent(const std::string& name, int level);
    void SendTrackingLevel(const char* value, int level);
};

}  // namespace services
