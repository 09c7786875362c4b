// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "adapters/ads/ad_network.h"
#include "engine/core/weak_ref.h"

namespace engine {
class Engine;
}  // namespace engine

namespace adapters {

class AdVideoOverlay;

/// The rewarded-video network of this game: no outside party, but the behaviour of a real one.
/// A load takes `loadSeconds` and fills with probability `fillRate`, drawn from the engine's
/// seeded Random when the load ends (so a run is repeatable under --seed). A shown video plays
/// the full-screen AdVideoOverlay for `videoSeconds`. All its timing is real (unscaled) time,
/// so a video plays while the game is paused.
class LocalAdNetwork : public AdNetwork {
  public:
    static constexpr const char* kNetworkName = "SpiritLocal";

    struct Config {
        double fillRate = 0.9;                         ///< 0..1
        double loadSeconds = 2.0;                      ///< from a load request to its answer
        double videoSeconds = 15.0;                    ///< length of a video that runs to its end
        double revenueMin = 0.004, revenueMax = 0.03;  ///< US dollars per impression
    };

    /// `engine` owns this service and outlives it.
    LocalAdNetwork(engine::Engine& engine, Config config);
    ~LocalAdNetwork() override;

    void initialize(const std::string& sdkKey, std::function<void()> onInitialized) override;
    bool initialized() const override { return initialized_; }
    void setRewardedCallbacks(RewardedCallbacks callbacks) override { callbacks_ = std::move(callbacks); }
    void loadRewarded(const std::string& adUnitId) override;
    bool isRewardedReady(const std::string& adUnitId) const override;
    void showRewarded(const std::string& adUnitId, const std::string& placement) override;
    bool showing() const override { return showing_; }
    void setMode(Mode mode) override;
    void showMediationDebugger() override;

    /// The viewer closes the video now (the close button does this); no reward.
    void closeVideo();
    /// The overlay while a video shows.
    AdVideoOverlay* overlay() const { return overlay_.get(); }
    const Config& config() const { return config_; }

    void step(Phase phase, engine::Engine& engine) override;

  private:
    struct Unit {
        enum class State { Idle, Loading, Ready } state = State::Idle;
        double answerAt = 0.0;
    };
    void later(std::function<void()> fn) { later_.push_back(std::move(fn)); }
    void finishLoad(const std::string& adUnitId);
    void finishVideo(bool earned);
    void verbose(const std::string& line) const;

    engine::Engine& engine_;
    Config config_;
    bool initialized_ = false;
    bool initializing_ = false;
    RewardedCallbacks callbacks_;
    std::map<std::string, Unit> units_;
    bool showing_ = false;
    bool closeEarly_ = false;
    double elapsed_ = 0.0;
    AdInfo current_;
    engine::WeakRef<AdVideoOverlay> overlay_;
    std::vector<std::function<void()>> later_, running_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace adapters
