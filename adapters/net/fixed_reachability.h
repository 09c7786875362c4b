// SPDX-License-Identifier: MIT
#pragma once

#include "adapters/net/network_reachability.h"

namespace adapters {

/// Test double: reachable unless the test says otherwise (setOverride(false)).
class FixedReachability : public NetworkReachability {
  public:
    bool reachable() const override { return override_.value_or(true); }
    void step(Phase, engine::Engine&) override {}
};

}  // namespace adapters
