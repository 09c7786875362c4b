// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"

namespace hazards {

/// Gives a pooled item back to the pool `time` seconds after each hand-out, so short effects
/// (sparkles, reward texts) tidy themselves up.
class DespawGameObj : public engine::Component {
  public:
    float time = 1.0f;  ///< seconds from each hand-out to the return

    void onEnable() override;
    void onDisable() override;

  private:
    engine::CallId pending_ = 0;
};

}  // namespace hazards
