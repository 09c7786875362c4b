// SPDX-License-Identifier: MIT
#include "adapters/ads/local_ad_network.h"

#include <algorithm>
#include <cstdio>

#include "adapters/ads/ad_video_overlay.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace adapters {

namespace {
// A viewer who closes early does so a little before the middle of the video.
constexpr double kCloseEarlyFraction = 0.4;
}  // namespace

LocalAdNetwork::LocalAdNetwork(engine::Engine& engine, Config config) : engine_(engine), config_(config) {
    config_.fillRate = std::clamp(config_.fillRate, 0.0, 1.0);
    config_.loadSeconds = std::max(0.0, config_.loadSeconds);
    config_.videoSeconds = std::max(0.1, config_.videoSeconds);
}

LocalAdNetwork::~LocalAdNetwork() {
    // The overlay lives in the persistent scene, not in this object, so it has to be taken down
    // explicitly.
    if (AdVideoOverlay* o = overlay_.get()) o->object().destroy();
}

void LocalAdNetwork::verbose(const std::string& line) const {
    if (verbose_) engine::Log::info("ads: " + line);
}

void LocalAdNetwork::initialize(const std::string& sdkKey, std::function<void()> onInitialized) {
    if (sdkKey.empty()) {
        engine::Log::error("ads: no SDK key is set; the ad network does not start");
        return;
    }
    initializing_ = true;
    later([this, fn = std::move(onInitialized)] {
        // Set before the callback runs, so that the callback can already request a load.
        initialized_ = true;
        initializing_ = false;
        verbose("initialised");
        if (fn) fn();
    });
}

void LocalAdNetwork::loadRewarded(const std::string& adUnitId) {
    if (!initialized_ || adUnitId.empty()) {
        // Missing initialisation is reported first, even when the ad unit is empty as well.
        AdError err{initialized_ ? AdError::InvalidAdUnit : AdError::NotInitialized,
                    initialized_ ? "no ad unit given" : "the ad network has not been initialised"};
        later([this, adUnitId, err] {
            if (callbacks_.loadFailed) callbacks_.loadFailed(adUnitId, err);
        });
        return;
    }
    // The first request for a unit creates its entry in the Idle state. Entries are not erased
    // afterwards, which step relies on while it walks the map.
    Unit& u = units_[adUnitId];
    if (u.state != Unit::State::Idle) return;
    u.state = Unit::State::Loading;
    u.answerAt = engine_.time().unscaledTime() + config_.loadSeconds;
    verbose("loading a rewarded video");
}

// Runs from step, already in the Input phase, so it calls the listeners directly instead of
// queueing them. The state changes before either callback: loaded may show the video at once, and
// loadFailed may request another load without being ignored.
void LocalAdNetwork::finishLoad(const std::string& adUnitId) {
    Unit& u = units_[adUnitId];
    // The mode counts as it is when the load ends, not when it was requested. Only Settings draws
    // a random number, so switching modes also shifts the later draws of a seeded run.
    bool fill = mode_ == Mode::Fill || mode_ == Mode::CloseEarly ||
                (mode_ == Mode::Settings && engine_.random().chance(config_.fillRate));
    if (fill) {
        u.state = Unit::State::Ready;
        verbose("rewarded video loaded");
        if (callbacks_.loaded) callbacks_.loaded(adUnitId, AdInfo{adUnitId, kNetworkName, {}, 0.0});
    } else {
        u.state = Unit::State::Idle;
        verbose("no rewarded video to fill the request");
        if (callbacks_.loadFailed) callbacks_.loadFailed(adUnitId, AdError{AdError::NoFill, "no fill"});
    }
}

bool LocalAdNetwork::isRewardedReady(const std::string& adUnitId) const {
    // Uses find because operator[] would add an entry for an unknown unit, and cannot be used in a
    // const method.
    auto it = units_.find(adUnitId);
    return initialized_ && it != units_.end() && it->second.state == Unit::State::Ready;
}

void LocalAdNetwork::showRewarded(const std::string& adUnitId, const std::string& placement) {
    AdInfo info{adUnitId, kNetworkName, placement, 0.0};
    if (showing_ || !isRewardedReady(adUnitId)) {
        AdError err = showing_ ? AdError{AdError::AlreadyShowing, "a video is already showing"}
                               : AdError{AdError::NotReady, "no rewarded video is ready"};
        later([this, err, info] {
            if (callbacks_.displayFailed) callbacks_.displayFailed(err, info);
        });
        return;
    }
    units_[adUnitId].state = Unit::State::Idle;  // a video is shown once
    // Picks a point between the two bounds: with the default settings a draw of 0.5 gives 0.004 +
    // 0.026 * 0.5 = 0.017 dollars.
    info.revenue = config_.revenueMin + (config_.revenueMax - config_.revenueMin) * engine_.random().unit();
    current_ = info;
    showing_ = true;
    // Fixed for this video here, so a mode change during playback does not alter how it ends.
    closeEarly_ = mode_ == Mode::CloseEarly;
    elapsed_ = 0.0;
    // The button's closure may outlive this network. It holds only a weak reference to life_, and
    // checks it before touching this.
    std::weak_ptr<int> life = life_;
    overlay_ = AdVideoOverlay::build(engine_.scenes().persistent(), [this, life] {
        if (!life.expired()) closeVideo();
    });
    // Replaces the countdown left by build with the real video length before the first step.
    overlay_->setProgress(0.0, config_.videoSeconds);
    later([this, info] {
        verbose("rewarded video displayed");
        if (callbacks_.displayed) callbacks_.displayed(info);
        if (callbacks_.revenuePaid) callbacks_.revenuePaid(info);
    });
}

void LocalAdNetwork::closeVideo() {
    // finishVideo does not check for a running video itself. This test keeps a late click from
    // sending hidden a second time.
    if (showing_) finishVideo(false);
}

void LocalAdNetwork::finishVideo(bool earned) {
    // showing() turns false at once, but rewardReceived and hidden follow in the next run of the
    // queue, so another video can be started before they arrive. That is why the info is copied
    // below.
    showing_ = false;
    if (AdVideoOverlay* o = overlay_.get()) o->object().destroy();
    overlay_.reset();
    AdInfo info = current_;
    later([this, info, earned] {
        verbose(earned ? "rewarded video watched to its end" : "rewarded video closed early");
        if (earned && callbacks_.rewardReceived) callbacks_.rewardReceived(info, AdReward{});
        if (callbacks_.hidden) callbacks_.hidden(info);
    });
}

void LocalAdNetwork::setMode(Mode mode) {
    mode_ = mode;
    // Ready videos are dropped without a callback. Loads still running keep their deadline and
    // then fail in finishLoad, and a video on screen plays on.
    if (mode == Mode::NoFill)
        for (auto& [id, u] : units_)
            if (u.state == Unit::State::Ready) u.state = Unit::State::Idle;
}

void LocalAdNetwork::showMediationDebugger() {
    char line[200];
    std::snprintf(line, sizeof line,
                  "ads: network %s, %s, mode %s, fill rate %.2f, load %.1f s, video %.1f s", kNetworkName,
                  initialized_ ? "initialised" : "not initialised", modeName(mode_), config_.fillRate,
                  config_.loadSeconds, config_.videoSeconds);
    engine::Log::info(line);
}

void LocalAdNetwork::step(Phase phase, engine::Engine& engine) {
    if (phase != Phase::Input) return;
    // Answers queued by these callbacks go into the emptied later_ and wait for the next frame, so
    // the vector being walked does not change.
    running_.swap(later_);
    for (auto& fn : running_) fn();
    running_.clear();

    double now = engine.time().unscaledTime();
    // A callback may request a load for a new unit during this loop; inserting into a std::map
    // leaves its iterators valid.
    for (auto& [id, u] : units_)
        if (u.state == Unit::State::Loading && now >= u.answerAt) finishLoad(id);

    if (showing_) {
        elapsed_ += engine.time().unscaledDeltaTime();
        if (AdVideoOverlay* o = overlay_.get()) o->setProgress(elapsed_, config_.videoSeconds);
        // The order of these tests decides the outcome. An early close comes first, at 15 * 0.4 =
        // 6 s for the default length, so it wins even if one long frame passes the end. Reaching
        // the end is tested before a missing overlay, so such a video still earns its reward.
        if (closeEarly_ && elapsed_ >= config_.videoSeconds * kCloseEarlyFraction)
            finishVideo(false);
        else if (elapsed_ >= config_.videoSeconds - 1e-9)
            finishVideo(true);
        else if (!overlay_)
            finishVideo(false);  // the overlay was taken down from outside
    }
}

}  // namespace adapters
