// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/weak_ref.h"
#include "hazards/common/piece.h"

namespace engine {
class ParticleSystem;
}

namespace hazards {

/// The zone of spikes that spring up once: the hero stepping in raises `target` (spikes that
/// wait with their tips showing) to `point` over `timeMove` s; `timeEffect` s after the step the
/// spikes ring (while seen) and puff dust. They never go down again, and hurt only through the
/// hero's contact rules.
class TriggerPikeMove : public Piece {
  public:
    engine::WeakRef<engine::Object> target;  ///< the spikes
    engine::WeakRef<engine::Object> point;   ///< where they rise to
    float timeMove = 0.15f;                  ///< s of the rise
    engine::WeakRef<engine::ParticleSystem> particle;
    float timeEffect = 0.0f;  ///< s from the step to the sound and dust
    bool isMove = false;      ///< fired

    void onCreate() override;
    void onTriggerEnter(engine::Collider& other) override;
    void Move();
    void PlayEffect();
};

}  // namespace hazards
