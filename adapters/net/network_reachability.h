// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "engine/core/engine_system.h"

namespace adapters {

/// Whether the device has a network to reach (what analytics reports as "internet available").
/// Found with engine.system<NetworkReachability>(). Cheap to ask every frame.
class NetworkReachability : public engine::EngineSystem {
  public:
    virtual bool reachable() const = 0;
    /// Forces the answer (tests, the runner's `network` command); none: ask the system.
    void setOverride(std::optional<bool> forced) { override_ = forced; }
    std::optional<bool> forced() const { return override_; }

  protected:
    std::optional<bool> override_;
};

/// Asks the system: reachable while a network interface other than loopback is up and has an
/// address. The answer is refreshed at most every few seconds of real time.
class SystemReachability : public NetworkReachability {
  public:
    static constexpr double kRefreshSeconds = 2.0;

    bool reachable() const override;
    void step(Phase phase, engine::Engine& engine) override;
    /// The system's answer now (reads the interfaces).
    static bool interfacesUp();

  private:
    mutable std::optional<bool> cached_;
    double checkedAt_ = -1e9;
};

}  // namespace adapters
