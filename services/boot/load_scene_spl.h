// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine {
class Object;
class Slider;
}  // namespace engine

namespace services {

/// The loading screen: the logo for 2 s, then a 5 s progress bar, then the home scene — or,
/// on the very first start, straight into the current level.
class LoadSceneSpl : public engine::Component {
  public:
    static constexpr double kLogoSeconds = 2.0;
    static constexpr float kBarSeconds = 5.0f;

    engine::WeakRef<engine::Slider> slider;  ///< value range 0 to 100
    engine::WeakRef<engine::Object> UILogo;
    bool isSlider = false;
    float time = kBarSeconds;  ///< seconds left on the bar

    void onStart() override;
    void onUpdate(float dt) override;
    void LoadSceneMenu();
};

}  // namespace services
