// SPDX-License-Identifier: MIT
#include "services/ads/max_manager.h"

#include <algorithm>
#include <cmath>

#include "adapters/ads/ad_network.h"
#include "adapters/analytics/attribution.h"
#include "adapters/net/network_reachability.h"
#include "adapters/settings/settings.h"
#include "data/progress/gamedata.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "services/ad_types/ads_type.h"
#include "services/tracking/tracking_manager.h"
#include "toolkit/content/toast_mgr.h"

namespace services {

// Runs rewarded videos as a cycle of load, show, answer and load again. InitMax must come first:
// it fetches the ad units and starts the network, whose callback registers the event handlers and
// asks for the first video. ShowReward stores the caller's answer function, the reward event sets
// succses, and the closing event passes that flag on through AnswerReward and loads the next
// video. Failed loads are retried after RetryDelay, which clamps the attempt to 0..6 and so yields
// 1 to 64 seconds. The answer function is static, hence shared by every instance, and the
// network's handlers hold weak references because they may fire after the component is gone.
double MaxManager::RetryDelay(int attempt) {
    return std::pow(2.0, std::min(6, std::max(0, attempt)));
}

adapters::AdNetwork* MaxManager::network() const {
    return engine().system<adapters::AdNetwork>();
}

void MaxManager::InitMax(const AppInform& infor) {
    // Stored before anything can return, because OnSdkInitialized reads IsTest from it later, when
    // the network reports back.
    appInform = infor;
    adapters::AdNetwork* ads = network();
    if (!ads) {
        engine::Log::error("ads: no ad network; rewarded videos answer false");
        return;
    }
    std::string key;
    if (auto* s = engine().system<adapters::Settings>()) {
        key = s->adSdkKey();
        rewardedUnit_ = s->rewardedAdUnitId();
        bannerUnit_ = s->bannerAdUnitId();
        appToken_ = s->attributionAppToken();
    }
    engine::WeakRef<MaxManager> self(this);
    ads->initialize(key, [self] {
        if (MaxManager* m = self.get()) m->OnSdkInitialized();
    });
}

void MaxManager::OnSdkInitialized() {
    adapters::AdNetwork* ads = network();
    if (!ads) return;
    if (appInform.IsTest) {
        ads->setVerboseLogging(true);
        ads->showMediationDebugger();
    }
    // Loading starts here and not in InitMax, so that no video is asked for before the network has
    // reported itself started.
    InitializeRewardedAds();
    // The tracking service started it for production already; only the first start counts.
    if (auto* attribution = engine().system<adapters::Attribution>())
        attribution->start({appToken_, adapters::Attribution::Environment::Sandbox, false});
}

// Uses the network pointer unchecked, so the caller must have made sure there is a network, as
// OnSdkInitialized does.
void MaxManager::InitializeRewardedAds() {
    adapters::AdNetwork* ads = network();
    engine::WeakRef<MaxManager> self(this);
    adapters::RewardedCallbacks cb;
    cb.loaded = [self](const std::string&, const adapters::AdInfo&) {
        if (MaxManager* m = self.get()) m->OnRewardedAdLoaded();
    };
    cb.loadFailed = [self](const std::string&, const adapters::AdError&) {
        if (MaxManager* m = self.get()) m->OnRewardedAdLoadFailed();
    };
    cb.displayed = [self](const adapters::AdInfo&) {
        if (MaxManager* m = self.get(); m && m->onVideoPlaying) m->onVideoPlaying(true);
    };
    cb.clicked = [](const adapters::AdInfo&) {};
    cb.revenuePaid = [self](const adapters::AdInfo& info) {
        if (self) TrackingManager::Instance()->TrackAdRevenue(info);
    };
    // Earning the reward does not answer the caller yet: it counts the video in the saved data and
    // sets the flag that OnRewardedAdHidden hands over. A video closed before this event therefore
    // answers false.
    cb.rewardReceived = [self](const adapters::AdInfo&, const adapters::AdReward&) {
        MaxManager* m = self.get();
        if (!m) return;
        if (data::Gamedata* gd = data::Gamedata::I()) gd->SetAdsGiftCount(gd->AdsGiftCount() + 1);
        m->succses = true;
    };
    cb.hidden = [self](const adapters::AdInfo&) {
        if (MaxManager* m = self.get()) m->OnRewardedAdHidden();
    };
    cb.displayFailed = [self](const adapters::AdError&, const adapters::AdInfo&) {
        if (MaxManager* m = self.get()) m->LoadRewardedAd();
    };
    // The handlers go in before the first load, so that its result cannot arrive with nobody
    // listening.
    ads->setRewardedCallbacks(std::move(cb));
    LoadRewardedAd();
}

void MaxManager::OnRewardedAdLoaded() {
    // A success ends the run of failures, so the next failure waits 2 seconds again, however long
    // the last wait was.
    retryAttempt = 0;
}

void MaxManager::OnRewardedAdLoadFailed() {
    // Counted before the delay is worked out: the first failure waits RetryDelay(1) = 2 seconds,
    // the third 8, and from the sixth on 64.
    ++retryAttempt;
    engine::WeakRef<MaxManager> self(this);
    invoke(
        RetryDelay(retryAttempt),
        [self] {
            if (MaxManager* m = self.get()) m->LoadRewardedAd();
        },
        true);
    AnswerReward(false);
}

void MaxManager::OnRewardedAdHidden() {
    // The answer goes out before onVideoPlaying(false), so whatever the caller does in it still
    // happens while listeners regard the video as playing. The next video is requested last.
    AnswerReward(succses);
    if (onVideoPlaying) onVideoPlaying(false);
    LoadRewardedAd();
}

void MaxManager::AnswerReward(bool ok) {
    if (!onCloseReward) return;
    auto cb = onCloseReward;  // the answer may store the next request's callback
    cb(ok);
}

void MaxManager::LoadRewardedAd() {
    if (adapters::AdNetwork* ads = network()) ads->loadRewarded(rewardedUnit_);
}

bool MaxManager::IsRewardLoaded() const {
    adapters::AdNetwork* ads = network();
    // The order of the tests matters: the network is asked about the unit only if it exists and
    // has finished starting.
    return ads && ads->initialized() && ads->isRewardedReady(rewardedUnit_);
}

// A missing reachability service counts as offline. The result goes into the tracking report and
// does not decide whether a video is shown.
bool MaxManager::internetAvailable() const {
    auto* net = engine().system<adapters::NetworkReachability>();
    return net && net->reachable();
}

void MaxManager::ShowReward(std::function<void(bool)> onClose, RewardID rewardId,
                            std::function<void(std::function<void()> show)> prepare) {
    // Stored before the check below, so that a refusal also reaches this caller and not the one
    // before.
    onCloseReward = std::move(onClose);
    if (!IsRewardLoaded()) {
        if (toolkit::ToastMgr* toast = toolkit::ToastMgr::Instance()) toast->Show(kFailedToShow);
        // The caller hears false before ShowReward returns, so it must be ready for its callback
        // to run inside the call. The load that follows gives a later request a chance.
        AnswerReward(false);
        TrackingManager::Instance()->TrackingAds(AdsType::Reward, false, internetAvailable(), rewardId);
        LoadRewardedAd();
        return;
    }
    // Cleared for each video, or a reward earned in an earlier one would make this one answer true
    // even if it was closed early.
    succses = false;
    engine::WeakRef<MaxManager> self(this);
    // Unit and placement are copied into the closure because prepare may keep it and run it long
    // after this call has returned; by then the component may be gone too, which the weak
    // reference catches.
    std::string unit = rewardedUnit_;
    std::string placement = rewardIdName(rewardId);
    auto show = [self, unit, placement] {
        if (!self) return;
        if (adapters::AdNetwork* a = self->network()) a->showRewarded(unit, placement);
    };
    if (prepare)
        prepare(std::move(show));
    else
        show();
    // Reported when the request is accepted; with a prepare step that holds the closure back, the
    // video has not been asked for yet.
    TrackingManager::Instance()->TrackingAds(AdsType::Reward, true, internetAvailable(), rewardId);
}

void MaxManager::HideBanner() {
    if (adapters::AdNetwork* ads = network()) ads->hideBanner(bannerUnit_);
}

// onCloseReward is static and would outlive this component, so it has to be cleared by hand. The
// network then gets an empty set of handlers in place of the ones bound to this instance.
void MaxManager::onDestroy() {
    // The stored answer may point into the scene being torn down.
    onCloseReward = nullptr;
    if (adapters::AdNetwork* ads = network()) ads->setRewardedCallbacks({});
}

}  // namespace services
