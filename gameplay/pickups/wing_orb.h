// SPDX-License-Identifier: MIT
#pragma once

#include "gameplay/story/test_fly.h"

namespace gameplay {

/// The double-jump orb as a story shows it: the glowing orb, flying its path each time the
/// scene switches it on (the pickup itself is CollectDoubleJump).
class WingOrb : public TestFly {
  public:
    /// Builds the orb, then takes the path.
    void onCreate() override;
};

}  // namespace gameplay
