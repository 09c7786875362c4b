// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>

namespace adapters {

/// What the ad network says about one ad.
struct AdInfo {
    std::string adUnitId;
    std::string networkName;  ///< the network that filled it
    std::string placement;    ///< as given to show
    double revenue = 0.0;     ///< US dollars paid for the impression
};

struct AdError {
    /// Codes of the local network (negative: the request was wrong or came at a wrong time).
    enum Code : int {
        NoFill = 204,
        Unspecified = -1,
        NotInitialized = -5,
        InvalidAdUnit = -6,
        AlreadyShowing = -23,
        NotReady = -24,
    };
    int code = Unspecified;
    std::string message;
};

struct AdReward {
    std::string label = "reward";
    int amount = 1;
};

/// The rewarded-video events. Each is optional; all run on the main thread (the network's
/// Input-phase step, or the close button's click), never inside the call that caused them.
struct RewardedCallbacks {
    std::function<void(const std::string& adUnitId, const AdInfo&)> loaded;
    std::function<void(const std::string& adUnitId, const AdError&)> loadFailed;
    std::function<void(const AdInfo&)> displayed;
    std::function<void(const AdInfo&)> clicked;
    std::function<void(const AdInfo&)> revenuePaid;
    std::function<void(const AdInfo&, const AdReward&)> rewardReceived;  ///< before hidden
    std::function<void(const AdInfo&)> hidden;
    std::function<void(const AdError&, const AdInfo&)> displayFailed;
};

}  // namespace adapters
