// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

#include "engine/core/weak_ref.h"
#include "toolkit/ui/base_ui_comp.h"

namespace engine {
class Object;
}

namespace toolkit {

/// A coin or heart icon that flies to a counter: a short hop to a random point below and to the
/// right, a 1.5 s pause, then a flight to where the counter is at that moment, "collectCoin"
/// on arrival, and the icon hides (ready for the next launch). The caller places and activates
/// the icon; several launched a little apart make a trail.
///
/// Positions are canvas units for UI icons (the centre of their rectangle, moved through their
/// anchored position) and world units otherwise.
class StarUIFly : public BaseUIComp {
  public:
    static constexpr float kFirstLegSeconds = 0.3f;
    static constexpr float kPauseSeconds = 1.5f;
    static constexpr float kLastLegSeconds = 0.5f;

    /// The counter flown to, remembered once the first leg ends.
    engine::WeakRef<engine::Object> target1;

    void Fly(engine::Object& target);

    /// Where an object is, in the units this icon moves in.
    static glm::vec3 PositionOf(const engine::Object& o);

  private:
    void moveTo(const glm::vec3& to, float seconds, std::function<void()> done);
    void flyToEnd();
};

}  // namespace toolkit
