// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "engine/core/weak_ref.h"
#include "engine/tween/tween_handle.h"
#include "toolkit/ui/base_ui_comp.h"

namespace engine {
class Image;
}

namespace screens {

/// A ring of sparks that bursts out of its object's centre and fades: the wheel's win.
class SpinBurst : public toolkit::BaseUIComp {
  public:
    static constexpr float kSeconds = 0.8f;

    std::vector<engine::WeakRef<engine::Image>> sparks;
    float radius = 260.0f;  ///< canvas units the sparks travel

    /// Shows the sparks and sends them out (again from the centre when one is under way).
    void Play();

    void onDisable() override;

  private:
    void place(float t);
    engine::TweenHandle tween_;
};

}  // namespace screens
