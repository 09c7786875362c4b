// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>

#include "adapters/ads/ad_types.h"
#include "engine/core/engine_system.h"

namespace adapters {

/// The ad-mediation SDK as the game's ad adapter sees it. Found with engine.system<AdNetwork>().
/// Only rewarded video shows anything; banner and interstitial calls exist and do nothing.
class AdNetwork : public engine::EngineSystem {
  public:
    /// Behaviour override for tests and the automation runner (the runner's `ads` command):
    /// Settings uses the fill rate of the settings; Fill makes every load fill and every video
    /// run to its end; NoFill makes every load fail with NoFill (and drops a ready video);
    /// CloseEarly fills every load and has the viewer close each video before its end.
    enum class Mode { Settings, Fill, NoFill, CloseEarly };

    /// Starts the SDK with the publisher's key; `onInitialized` runs once it is ready (never
    /// with an empty key).
    virtual void initialize(const std::string& sdkKey, std::function<void()> onInitialized) = 0;
    virtual bool initialized() const = 0;
    /// Replaces the rewarded-video listeners.
    virtual void setRewardedCallbacks(RewardedCallbacks callbacks) = 0;
    /// Loads one rewarded video for the ad unit (one at a time; a load while one runs or while
    /// a video is ready is ignored). Answers with loaded or loadFailed.
    virtual void loadRewarded(const std::string& adUnitId) = 0;
    virtual bool isRewardedReady(const std::string& adUnitId) const = 0;
    /// Shows the ready video: displayed and revenuePaid, then rewardReceived and hidden when it
    /// runs to its end, or hidden alone when closed early; displayFailed when none is ready.
    virtual void showRewarded(const std::string& adUnitId, const std::string& placement) = 0;
    virtual bool showing() const = 0;

    virtual void setMode(Mode mode) { mode_ = mode; }
    Mode mode() const { return mode_; }
    static const char* modeName(Mode m);

    virtual void setVerboseLogging(bool on) { verbose_ = on; }
    bool verboseLogging() const { return verbose_; }
    /// Describes the network's state in the log (a desktop stand-in for a debugging screen).
    virtual void showMediationDebugger() {}

    // Banners and interstitials are never shown by this game; the calls are accepted.
    void createBanner(const std::string&) {}
    void showBanner(const std::string&) {}
    void hideBanner(const std::string&) {}
    void loadInterstitial(const std::string&) {}
    bool isInterstitialReady(const std::string&) const { return false; }
    void showInterstitial(const std::string&, const std::string&) {}

  protected:
    Mode mode_ = Mode::Settings;
    bool verbose_ = false;
};

}  // namespace adapters
