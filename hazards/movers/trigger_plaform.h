// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace hazards {

/// A zone that slows a scripted moving platform to a crawl (40 s a leg) once the hero steps in.
class TRiggerPlaform : public engine::Component {
  public:
    static constexpr float kSlowMoveTime = 40.0f;  ///< s per leg after the hero stepped in

    engine::WeakRef<engine::Object> myPlatform;  ///< a MovingPlatform of the level

    void onCreate() override;
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace hazards
