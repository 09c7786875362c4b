// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "adapters/remote_config/fetch_status.h"
#include "engine/core/weak_ref.h"
#include "services/ad_types/reward_id.h"
#include "services/ads/max_manager.h"
#include "services/remote_records/app_inform.h"
#include "services/remote_records/value_confrig.h"
#include "toolkit/singletons/singleton_component.h"

namespace engine {
class Object;
}

namespace services {

/// The one place where the game meets its outside services: the remote configuration that
/// yields the two tuning records, the rewarded-video façade over the ad adapter, the loading
/// overlay, the review prompt and the debug log line. Lives on the persistent services object.
///
/// Start-up (from the first frame): dependency check → defaults registered → one fetch →
/// records parsed → ad adapter started. Whatever goes wrong on the way (no address configured,
/// remote data switched off, a failed or throttled fetch, a value that is not a valid record),
/// the records parsed are the built-in ones and the ad adapter still starts.
class SDK : public toolkit::SingletonComponent<SDK> {
  public:
    static constexpr const char* kTypeName = "SDK";
    static constexpr const char* kFailedToShow = MaxManager::kFailedToShow;

    engine::WeakRef<engine::Object> loadingObj;  ///< the full-screen overlay while an ad is prepared
    std::string Prefix;                          ///< put in front of the application-record key
    static inline bool IsShowingAdsReturn = false;
    bool IsUseRemoteData = true;
    AppInform AndroidAppInfor;  ///< the built-in application record (registered as default)
    AppInform IosAppInfor;
    engine::WeakRef<MaxManager> maxManager;
    AppInform appInform;  ///< the active application record, set when the records are parsed
    bool IsNubisInitCompleted = false;
    bool IsNubisInitSuccess = false;
    bool IsNubisFetchCompleted = false;
    ValueConfrig valueConfrigInformAndroid;  ///< the built-in tuning record (registered as default)
    ValueConfrig valueConfrigInformIos;
    ValueConfrig valueConfrig;  ///< the active tuning record: every screen reads it when it needs a value
    std::function<void(bool)> _onRewardSuccess;

    /// Subscribers run once, just before the records are parsed.
    static std::vector<std::function<void()>>& OnFetchCompleted();
    bool recordsParsed() const { return parsed_; }

    std::string GetKey() const { return Prefix + "appInfor" + "_android"; }
    static std::string GetKeyGameConfig() { return std::string("gameConfrig") + "_android"; }

    void InitDefault();
    void FetchDataAsync();
    void FetchComplete(adapters::FetchOutcome outcome);
    void InitAPI();
    void InitAds();

    /// Shows the overlay, waits appInform.TimeLoading seconds of real time, calls `onClosed`,
    /// and hides the overlay 0.5 s later.
    void ShowLoading(std::function<void()> onClosed = {});
    void ShowRate();
    void DeleteAllPlayerPref();
    void ApiDebug(const std::string& content);

    static bool IsEditor() { return false; }
    static bool IsAndroid() { return true; }
    static bool IsIOS() { return false; }

    /// Asks for a rewarded video for the placement `value`. `callBack` gets true when the reward
    /// was earned and false otherwise; a later failed load may answer false once more. The
    /// answer is only delivered while `screen` exists and is active, so a screen that has been
    /// closed is never called back.
    void ShowReward(engine::Component& screen, std::function<void(bool)> callBack, RewardID value);
    /// The same for callers that are not screens (they outlive any answer).
    void ShowReward(std::function<void(bool)> callBack, RewardID value);
    /// The adapter's answer path: hides the overlay and answers the stored callback.
    void CallbackRewardVideo(bool Success);
    /// No interstitial is shown: `onClosed`, when given, is called with false at once.
    void ShowInter(const std::function<void(bool)>& onClosed, RewardID value);
    void ShowBanner() {}
    void HideBanner();

    /// `callBack`, delivered only while `screen` exists and its object is active.
    static std::function<void(bool)> BoundTo(engine::Component& screen, std::function<void(bool)> callBack);

    void onStart() override;

  private:
    void OnDependencyChecked(adapters::DependencyStatus status);
    void OnNubisInitCompleted();
    engine::Routine WaitFetchCompleted();
    engine::Routine LoadingRoutine(std::function<void()> onClosed);
    /// Reads the remote value of `key` as a new record into `into`: a field the value leaves
    /// out, or gives a value that does not fit (named in a warning), keeps the record's default.
    /// False, with a warning, when the value is not a JSON object at all.
    template <class R>
    bool ParseRecord(const std::string& key, R& into);
    void SetLoadingVisible(bool on);

    bool parsed_ = false;
};

}  // namespace services
