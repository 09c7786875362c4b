// SPDX-License-Identifier: MIT
#include "services/sdk/sdk.h"

#include "adapters/json/record.h"
#include "adapters/remote_config/remote_config.h"
#include "adapters/review/review_client.h"
#include "adapters/storage/preference_store.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "services/ads/max_manager.h"
#include "services/sdk/api_extention.h"
#include "services/sdk/show_inter_waifor_secon.h"

namespace services {

// The list is made at the first call, so a subscriber can register before an SDK object exists and
// whatever the order of static initialisation. It belongs to the class, not to one instance, and
// is not emptied after the hooks have run.
std::vector<std::function<void()>>& SDK::OnFetchCompleted() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

void SDK::onStart() {
    SetLoadingVisible(false);
    // The answer may come after this component is gone, so the callback holds a weak reference and
    // then does nothing.
    engine::WeakRef<SDK> self(this);
    if (auto* rc = engine().system<adapters::RemoteConfig>()) {
        rc->checkDependencies([self](adapters::DependencyStatus s) {
            if (SDK* sdk = self.get()) sdk->OnDependencyChecked(s);
        });
    } else {
        // A run without the service takes the same path as a failed check, which sets the flag
        // that WaitFetchCompleted waits for.
        OnDependencyChecked(adapters::DependencyStatus::UnavailableOther);
    }
    startRoutine(WaitFetchCompleted());
}

void SDK::OnDependencyChecked(adapters::DependencyStatus status) {
    if (status != adapters::DependencyStatus::Available) {
        engine::Log::error(std::string("Could not resolve all Nubis dependencies: ") +
                           adapters::dependencyStatusName(status));
        IsNubisInitCompleted = true;
        // This flag, not the fetch flag, makes InitAPI take the built-in application record
        // without trying to parse a remote one.
        IsNubisInitSuccess = false;
        // Without the service the built-in records are parsed and ads start all the same.
        IsNubisFetchCompleted = true;
        return;
    }
    OnNubisInitCompleted();
    IsNubisInitCompleted = true;
    IsNubisInitSuccess = true;
}

void SDK::OnNubisInitCompleted() {
    // The defaults are registered before the fetch starts, so they are in place however the fetch
    // ends.
    InitDefault();
    if (IsUseRemoteData)
        FetchDataAsync();
    else
        IsNubisFetchCompleted = true;  // remote data switched off: go on with the defaults
}

void SDK::InitDefault() {
    auto* rc = engine().system<adapters::RemoteConfig>();
    if (!rc) return;
    rc->setDefaults({{GetKey(), adapters::json::dump(AndroidAppInfor)},
                     {GetKeyGameConfig(), adapters::json::dump(valueConfrigInformAndroid)}});
}

void SDK::FetchDataAsync() {
    auto* rc = engine().system<adapters::RemoteConfig>();
    if (!rc) {
        IsNubisFetchCompleted = true;
        return;
    }
    engine::Log::info("Fetching data...");
    engine::WeakRef<SDK> self(this);
    rc->fetch(0.0, [self](adapters::FetchOutcome outcome) {
        if (SDK* sdk = self.get()) sdk->FetchComplete(outcome);
    });
}

// The outcome passed in is only logged. Whether new values are activated depends on the service's
// own last fetch status, read below.
void SDK::FetchComplete(adapters::FetchOutcome outcome) {
    switch (outcome) {
        case adapters::FetchOutcome::Cancelled:
            ApiDebug("Fetch canceled.");
            break;
        case adapters::FetchOutcome::Faulted:
            ApiDebug("Fetch encountered an error.");
            break;
        case adapters::FetchOutcome::Completed:
            ApiDebug("Fetch completed successfully!");
            break;
    }
    if (auto* rc = engine().system<adapters::RemoteConfig>()) {
        const adapters::FetchStatus& st = rc->lastFetchStatus();
        using Last = adapters::FetchStatus::Last;
        using Reason = adapters::FetchStatus::Reason;
        if (st.last == Last::Pending) {
            ApiDebug("Latest Fetch call still pending.");
        } else if (st.last == Last::Failure) {
            if (st.reason == Reason::Throttled)
                ApiDebug("Fetch throttled until " + st.throttledUntil.iso());
            else if (st.reason == Reason::Error)
                ApiDebug("Fetch failed for unknown reason");
        } else if (st.last == Last::Success) {
            // Activation happens only after a successful fetch and before the completed flag is
            // set, so InitAPI does not read the values until this step is done.
            rc->activate();
            ApiDebug("Remote data loaded and ready (last fetch time " + st.fetchTime.iso() + ").");
        }
    }
    // Set for every outcome, since WaitFetchCompleted would otherwise wait for ever and neither
    // the records nor the ads would be set up.
    IsNubisFetchCompleted = true;
}

engine::Routine SDK::WaitFetchCompleted() {
    co_await engine::until([this] { return IsNubisFetchCompleted; });
    // Adding to the list while looping over it could move its storage and break the loop, so a
    // copy is walked. A hook added by another hook is therefore not called in this pass.
    auto hooks = OnFetchCompleted();  // a hook may subscribe another
    for (auto& h : hooks)
        if (h) h();
    InitAPI();
}

// The text is parsed into a fresh R, so a field left out gets the default of the struct, not the
// value that into held before. The target is written only after a successful parse; on a false
// return it is unchanged, and the caller decides what stands in.
template <class R>
bool SDK::ParseRecord(const std::string& key, R& into) {
    auto* rc = engine().system<adapters::RemoteConfig>();
    std::optional<std::string> text =
        APIExtention::CorrectString(rc ? std::optional<std::string>(rc->stringValue(key)) : std::nullopt);
    engine::Log::info("NubisRemote - key " + key + "\n" + text.value_or(""));
    std::string error = "empty";
    adapters::json::Misfits misfits;
    std::optional<R> parsed = text ? adapters::json::parse<R>(*text, &error, &misfits) : std::nullopt;
    if (!parsed) {
        engine::Log::warning("remote value " + key + " is not a valid record (" + error +
                             "); the built-in one stays in force");
        return false;
    }
    for (const adapters::json::Misfit& m : misfits) {
        // A path that ends in ']' points into a list, as in idSkinTry[2], and that element is
        // dropped, which makes the list shorter. A path such as day1 names a field, which keeps
        // its default.
        const bool element = !m.path.empty() && m.path.back() == ']';
        engine::Log::warning("remote value " + key + ": the " + (element ? "element" : "field") + " \"" +
                             m.path + "\" cannot take " + m.value +
                             (element ? "; it is left out of the list" : "; it keeps its default"));
    }
    into = std::move(*parsed);
    return true;
}

void SDK::InitAPI() {
    if (!IsNubisInitSuccess) {
        // No remote configuration in this run: the built-in records are in force.
        appInform = AndroidAppInfor;
    } else {
        // appInform has not been given the built-in record yet, so a failed parse needs this
        // assignment, while valueConfrig can simply stay as it is.
        if (!ParseRecord(GetKey(), appInform)) appInform = AndroidAppInfor;
        ParseRecord(GetKeyGameConfig(), valueConfrig);  // on failure the scene's record stays
    }
    parsed_ = true;
    // Comes after the parsing because the switch is part of the record; the info lines written up
    // to here follow the earlier setting.
    engine::Log::setInfoEnabled(appInform.IsEnableDebug);
    InitAds();
}

void SDK::InitAds() {
    if (MaxManager* m = maxManager.get()) {
        // The handler is set before InitMax, so it is in place before the adapter starts. It
        // blocks the return-to-app request while a video plays and allows it again afterwards.
        m->onVideoPlaying = [](bool playing) {
            if (ShowInterWaiforSecon* w = ShowInterWaiforSecon::Instance()) w->isCanShow = !playing;
        };
        m->InitMax(appInform);
    } else
        engine::Log::error("SDK: no ad adapter; rewarded videos are never answered");
}

void SDK::SetLoadingVisible(bool on) {
    if (engine::Object* o = loadingObj.get()) o->setActive(on);
}

void SDK::ShowLoading(std::function<void()> onClosed) {
    startRoutine(LoadingRoutine(std::move(onClosed)));
}

engine::Routine SDK::LoadingRoutine(std::function<void()> onClosed) {
    SetLoadingVisible(true);
    // With the default TimeLoading of 2, onClosed runs after 2 s and the overlay goes after 2.5 s.
    // The record is read at each call, so a remote value counts once the records are parsed.
    co_await engine::waitRealtime(appInform.TimeLoading);
    if (onClosed) onClosed();
    co_await engine::waitRealtime(0.5);
    SetLoadingVisible(false);
}

void SDK::ShowRate() {
    auto* review = engine().system<adapters::ReviewClient>();
    if (!review) return;
    // The answer can arrive later, so the callback captures nothing of this object and looks up
    // the engine and the review client again.
    review->requestReviewFlow([](bool ok, const adapters::ReviewFlow& flow) {
        if (!ok) return;
        engine::Engine* e = engine::Engine::current();
        if (auto* r = e ? e->system<adapters::ReviewClient>() : nullptr) r->launchReviewFlow(flow);
    });
}

void SDK::DeleteAllPlayerPref() {
    adapters::PreferenceStore::instance().deleteAll();
}

void SDK::ApiDebug(const std::string& content) {
    engine::Log::info("Log " + content);
}

// The check is made when the answer arrives, not when the request is made. The weak reference
// covers a destroyed screen, the active test one that is only hidden; in both cases the answer is
// dropped.
std::function<void(bool)> SDK::BoundTo(engine::Component& screen, std::function<void(bool)> callBack) {
    engine::WeakRef<engine::Component> ref(screen);
    return [ref, cb = std::move(callBack)](bool ok) {
        engine::Component* c = ref.get();
        if (!c || !c->object().activeInHierarchy()) return;  // the screen has been closed
        if (cb) cb(ok);
    };
}

void SDK::ShowReward(engine::Component& screen, std::function<void(bool)> callBack, RewardID value) {
    ShowReward(BoundTo(screen, std::move(callBack)), value);
}

void SDK::ShowReward(std::function<void(bool)> callBack, RewardID value) {
    // There is one slot, so a new request replaces the callback of the one before, and any later
    // answer goes to the newest caller.
    _onRewardSuccess = std::move(callBack);
    MaxManager* m = maxManager.get();
    if (!m) {
        engine::Log::warning("SDK: no ad adapter; the rewarded video is not answered");
        return;
    }
    if (!m->IsRewardLoaded()) {
        if (_onRewardSuccess) {
            auto cb = _onRewardSuccess;  // the answer may start the next request
            cb(false);
        }
        return;
    }
    // The overlay goes up at once. When the adapter hands over its show function, ShowLoading
    // keeps the overlay for the loading time and then calls it; the video's result comes back
    // through CallbackRewardVideo.
    SetLoadingVisible(true);
    engine::WeakRef<SDK> self(this);
    m->ShowReward(
        [self](bool ok) {
            if (SDK* sdk = self.get()) sdk->CallbackRewardVideo(ok);
        },
        value,
        [self](std::function<void()> show) {
            IsShowingAdsReturn = true;
            if (SDK* sdk = self.get()) sdk->ShowLoading(std::move(show));
        });
}

void SDK::CallbackRewardVideo(bool Success) {
    SetLoadingVisible(false);
    if (_onRewardSuccess) {
        // The copy keeps the running function alive if it calls ShowReward, which overwrites the
        // slot. The slot is not cleared, so a further answer from the adapter reaches the same
        // callback again and callers must bear a second call.
        auto cb = _onRewardSuccess;
        cb(Success);
    }
}

void SDK::ShowInter(const std::function<void(bool)>& onClosed, RewardID) {
    if (onClosed) onClosed(false);
}

void SDK::HideBanner() {
    if (MaxManager* m = maxManager.get()) m->HideBanner();
}

}  // namespace services
