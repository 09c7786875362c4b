// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "engine/core/weak_ref.h"
#include "hazards/common/piece.h"

namespace hazards {

/// A spinning saw travelling a closed route of points, one leg per `timeMove` s, from where it
/// starts to point0, then on to the next and from the last back to point0. A dotted rail shows
/// the route. The blade hurts through the hero's own contact rules (tag "Spike").
class SawMoveArowBox : public Piece {
  public:
    static constexpr int kMaxPoints = 8;

    float timeMove = 1.5f;                               ///< s per leg
    engine::WeakRef<engine::Object> target;              ///< the moving piece (the saw itself)
    std::vector<engine::WeakRef<engine::Object>> point;  ///< the route
    int idMove = 0;                                      ///< index of the next point

    void onCreate() override;
    void onStart() override;
    void onUpdate(float dt) override;

  private:
    void nextLeg();
    void buildRail();
    float spin_ = 0.0f;
};

}  // namespace hazards
