// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/weak_ref.h"
#include "hazards/common/piece.h"

namespace hazards {

/// What the two pressure plates share: the stone frame with its teal button on the bottom of
/// the map rectangle, the zone over it, and the count of bodies standing on it. Only solid
/// colliders of bodies count (the hero, a box, a dropped block): the level's own ground and
/// the trigger volumes around the hero (the spirit's sight, his hand's reach) press nothing.
class PressurePlate : public Piece {
  public:
    static constexpr float kPressedY = -0.0531f;  ///< the button's local y while pressed
    static constexpr float kPressTime = 0.1f;     ///< s of the button's move

    engine::WeakRef<engine::Object> button;  ///< the plate's moving part (made on creation)
    int valueTrigger = 0;                    ///< bodies on the plate now

    void onCreate() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    /// Follows the count: pressed while anything stands on the plate, released when none does.
    virtual void Push() = 0;

  protected:
    /// Moves the button down (`pressed`) or up; `then` runs when a press has ended.
    void moveButton(bool pressed, std::function<void()> then = {});
};

}  // namespace hazards
