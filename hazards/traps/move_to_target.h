// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/weak_ref.h"
#include "hazards/common/piece.h"

namespace hazards {

/// A thorny ball that wakes 1 s after the level starts and then drifts straight at the hero's
/// centre, at most `speed` units a second. It hurts through the hero's own contact rules (tag
/// "Spike") and never stops.
class MoveToTarget : public Piece {
  public:
    static constexpr float kWake = 1.0f;       ///< s before it starts
    static constexpr float kLookAgain = 0.5f;  ///< s between looks for a hero while there is none

    float speed = 2.0f;    ///< units per second
    bool canMove = false;  ///< chasing

    void onCreate() override;
    void onStart() override;
    void onUpdate(float dt) override;

  private:
    engine::Object* hero();
    engine::WeakRef<engine::Object> hero_;
    bool centred_ = false;
    float lookedFor_ =
        kLookAgain;  ///< s since the last look for a hero  ///< hero_ is his centre (a level's), not his feet
    float pulse_ = 0.0f;
};

}  // namespace hazards
