// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine {
class Button;
}

namespace services {

/// Makes the device back key (Escape) press the button on the same object, exactly as a tap.
class AndroidBackButton : public engine::Component {
  public:
    static constexpr const char* kBackKey = "Escape";
    engine::WeakRef<engine::Button> button;

    void onCreate() override;
    void onUpdate(float dt) override;
};

}  // namespace services
