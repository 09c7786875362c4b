// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "engine/core/weak_ref.h"
#include "hazards/common/piece.h"

namespace hazards {

/// A wheel turning at `speed` degrees a second that carries platforms around on its rim and
/// keeps them level, so that the hero can ride them round.
class RotateIteam : public Piece {
  public:
    static constexpr int kMaxGround = 8;

    std::vector<engine::WeakRef<engine::Object>> ground;  ///< the platforms kept level
    float speed = 30.0f;                                  ///< degrees per second, counter-clockwise

    /// Builds the wheel (its diameter from the map rectangle).
    void onCreate() override;
    /// Takes the platforms onto the wheel where they stand.
    void onStart() override;
    void onUpdate(float dt) override;

  private:
    float angle_ = 0.0f;
};

}  // namespace hazards
