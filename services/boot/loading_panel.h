// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"

namespace services {

/// A full-screen loading panel that never stays longer than 20 s, and keeps the
/// return-to-app interstitial away while it is up.
class LoadingPanel : public engine::Component {
  public:
    static constexpr double kMaxSeconds = 20.0;

    void onEnable() override;
    void onDisable() override;
    void DeactiveAuto();

  private:
    engine::CallId pending_ = 0;
};

}  // namespace services
