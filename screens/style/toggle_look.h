// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine {
class Image;
class Object;
class Toggle;
}  // namespace engine

namespace screens {

/// Shows a switch's state: the pill turns green and the knob slides right while it is on.
class ToggleLook : public engine::Component {
  public:
    engine::WeakRef<engine::Toggle> toggle;
    engine::WeakRef<engine::Image> pill;
    engine::WeakRef<engine::Object> knob;
    float travel = 44.0f;  ///< knob offset from the middle, canvas units

    void onLateUpdate(float dt) override;
};

}  // namespace screens
