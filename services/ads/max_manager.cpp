// SPDX-License-Identifier: MIT
#include "services/ads/max_manager.h"

#include <algorithm>
#include <cmath>

#include "data/progress/gamedata.h"
#include "platform/ads/ad_network.h"
#include "platform/analytics/attribution_service.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/net/network_reachability.h"
#include "platform/settings/settings.h"
#include "services/ads/ads_type.h"
#include "services/ads/show_inter_waifor_secon.h"
#include "services/sdk/sdk.h"
#include "services/tracking/tracking_manager.h"
#include "toolkit/content/toast_mgr.h"

namespace services {

double MaxManager::RetryDelay(int attempt) {
    return std::pow(2.0, std::min(6, std::max(0, attempt)));
}

engine::AdNetwork* MaxManager::network() const {
    return engine().service<engine::AdNetwork>();
}

void MaxManager::InitMax(const AppInform& infor) {
    appInform = infor;
    engine::AdNetwork* ads = network();
    if (!ads) {
        engine::Log::error("ads: no ad network; rewarded videos answer false");
        return;
    }
    std::string key;
    if (auto* s = engine().service<engine::Settings>()) {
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
    engine::AdNetwork* ads = network();
    if (!ads) return;
    if (appInform.IsTest) {
        ads->setVerboseLogging(true);
        ads->showMediationDebugger();
    }
    InitializeRewardedAds();
    // The tracking service started it for production already; only the first start counts.
    if (auto* attribution = engine().service<engine::AttributionService>())
        attribution->start({appToken_, engine::AttributionService::Environment::Sandbox, false});
}

void MaxManager::InitializeRewardedAds() {
    engine::AdNetwork* ads = network();
    engine::WeakRef<MaxManager> self(this);
    engine::RewardedCallbacks cb;
    cb.loaded = [self](const std::string&, const engine::AdInfo&) {
        if (MaxManager* m = self.get()) m->OnRewardedAdLoaded();
    };
    cb.loadFailed = [self](const std::string&, const engine::AdError&) {
        if (MaxManager* m = self.get()) m->OnRewardedAdLoadFailed();
    };
    cb.displayed = [self](const engine::AdInfo&) {
        if (self) ShowInterWaiforSecon::Instance()->isCanShow = false;
    };
    cb.clicked = [](const engine::AdInfo&) {};
    cb.revenuePaid = [self](const engine::AdInfo& info) {
        if (self) TrackingManager::Instance()->TrackAdRevenue(info);
    };
    cb.rewardReceived = [self](const engine::AdInfo&, const engine::AdReward&) {
        MaxManager* m = self.get();
        if (!m) return;
        if (data::Gamedata* gd = data::Gamedata::I()) gd->SetAdsGiftCount(gd->AdsGiftCount() + 1);
        m->succses = true;
    };
    cb.hidden = [self](const engine::AdInfo&) {
        if (MaxManager* m = self.get()) m->OnRewardedAdHidden();
    };
    cb.displayFailed = [self](const engine::AdError&, const engine::AdInfo&) {
        if (MaxManager* m = self.get()) m->LoadRewardedAd();
    };
    ads->setRewardedCallbacks(std::move(cb));
    LoadRewardedAd();
}

void MaxManager::OnRewardedAdLoaded() {
    retryAttempt = 0;
}

void MaxManager::OnRewardedAdLoadFailed() {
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
    AnswerReward(succses);
    ShowInterWaiforSecon::Instance()->isCanShow = true;
    LoadRewardedAd();
}

void MaxManager::AnswerReward(bool ok) {
    if (!onCloseReward) return;
    auto cb = onCloseReward;  // the answer may store the next request's callback
    cb(ok);
}

void MaxManager::LoadRewardedAd() {
    if (engine::AdNetwork* ads = network()) ads->loadRewarded(rewardedUnit_);
}

bool MaxManager::IsRewardLoaded() const {
    engine::AdNetwork* ads = network();
    return ads && ads->initialized() && ads->isRewardedReady(rewardedUnit_);
}

bool MaxManager::internetAvailable() const {
    auto* net = engine().service<engine::NetworkReachability>();
    return net && net->reachable();
}

void MaxManager::ShowReward(std::function<void(bool)> onClose, RewardID rewardId) {
    onCloseReward = std::move(onClose);
    if (!IsRewardLoaded()) {
        if (toolkit::ToastMgr* toast = toolkit::ToastMgr::Instance()) toast->Show(SDK::kFailedToShow);
        AnswerReward(false);
        TrackingManager::Instance()->TrackingAds(AdsType::Reward, false, internetAvailable(), rewardId);
        LoadRewardedAd();
        return;
    }
    succses = false;
    SDK::IsShowingAdsReturn = true;
    engine::WeakRef<MaxManager> self(this);
    std::string unit = rewardedUnit_;
    std::string placement = rewardIdName(rewardId);
    SDK::Instance()->ShowLoading([self, unit, placement] {
        if (!self) return;
        if (engine::AdNetwork* a = self->network()) a->showRewarded(unit, placement);
    });
    TrackingManager::Instance()->TrackingAds(AdsType::Reward, true, internetAvailable(), rewardId);
}

void MaxManager::HideBanner() {
    if (engine::AdNetwork* ads = network()) ads->hideBanner(bannerUnit_);
}

void MaxManager::onDestroy() {
    // The stored answer may point into the scene being torn down.
    onCloseReward = nullptr;
    if (engine::AdNetwork* ads = network()) ads->setRewardedCallbacks({});
}

}  // namespace services
