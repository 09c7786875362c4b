// SPDX-License-Identifier: MIT
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine {
class Text;
}

namespace services {
class LoadSceneSpl;
}

namespace screens {

/// The tip line of the loading screen: from the moment the progress bar runs, a tip fades in,
/// and every few seconds the next one takes its place. The first tip is picked at random.
class LoadingTips : public engine::Component {
  public:
    static constexpr float kTipSeconds = 2.6f;  ///< how long each tip stays
    static constexpr float kFade = 0.3f;
    static constexpr std::array<const char*, 8> kTips{{
        "Tap jump to hop, hold it to leap higher",
        "Your spirit fires at the nearest foe: press J or the pad's X",
        "Watch a video after a win to double your coins",
        "Come back each day for a daily reward",
        "Press P to pause the game",
        "Lives bring you back at the last checkpoint",
        "Buy new skins with your coins in the shop",
        "Rescue caged friends to win their skins",
    }};

    engine::WeakRef<services::LoadSceneSpl> screen;  ///< its running bar brings the tips
    engine::WeakRef<engine::Text> text;

    void onStart() override;
    void onUpdate(float dt) override;

  private:
    int first_ = 0, shown_ = -1;
    float time_ = 0.0f, barStart_ = -1.0f;
};

}  // namespace screens
