// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"
#include "toolkit/events/event_listener.h"

namespace enemies {

/// The exit of a boss arena: an arch closed by a portcullis. When a boss dies
/// (EventID.BossDeath) the portcullis rises, the reward coins appear in front of it 0.2 s later,
/// and the level is won 5 s after the death.
class DoorMoveBoss1 : public engine::Component {
  public:
    static constexpr float kShowCoin = 0.2f;
    static constexpr float kWin = 5.0f;
    static constexpr float kOpenSeconds = 1.2f;

    engine::WeakRef<engine::Object> coin;  ///< the reward coins, hidden until the boss dies
    int coinCount = 5;                     ///< coins of the reward, in an arc before the gate
    bool isOpen = false;
    bool isWin = false;  ///< the level was ended as won

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    void Move();
    void ShowCoin();
    void Win();

  private:
    void OnBossDeath(engine::Component*, const toolkit::EventParam&);
    engine::WeakRef<engine::Object> gate_;
};

}  // namespace enemies
