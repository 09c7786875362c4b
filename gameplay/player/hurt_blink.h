// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "engine/core/weak_ref.h"

namespace engine {
class Object;
class Renderer;
}  // namespace engine

namespace gameplay {

/// Makes a body flash while it cannot be hurt: the renderers under it go off and on a few times
/// a second, and are all shown again when it ends.
class HurtBlink {
  public:
    static constexpr float kPeriod = 0.16f;  ///< s of one off-and-on
    /// With fewer flashes asked for: two a second, under the rate that troubles sensitive eyes.
    static constexpr float kGentlePeriod = 0.5f;

    void setGentle(bool gentle) { period_ = gentle ? kGentlePeriod : kPeriod; }

    /// Takes the renderers under `root` (as they are now) and starts with them hidden.
    void start(const engine::Object& root);
    /// Shows or hides them for the time left in the blinking.
    void step(float secondsLeft);
    /// Shows them all and forgets them.
    void stop();
    bool running() const { return running_; }

  private:
    void setShown(bool shown);
    std::vector<engine::WeakRef<engine::Renderer>> parts_;
    bool shown_ = true;
    bool running_ = false;
    float period_ = kPeriod;
};

}  // namespace gameplay
