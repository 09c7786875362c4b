// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"

namespace gameplay {

/// A pooled one-shot effect: each time it is handed out it bursts its particles where it was
/// put and goes back to the pool once they have faded.
class HitBurst : public engine::Component {
  public:
    int count = 14;         ///< particles per burst
    float lifetime = 0.7f;  ///< s until it goes back to the pool

    void onEnable() override;
    void onUpdate(float dt) override;

  private:
    bool pending_ = false;
    float left_ = 0.0f;  ///< s until it goes back
};

}  // namespace gameplay
