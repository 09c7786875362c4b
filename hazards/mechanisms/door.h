// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"

namespace hazards {

/// The level's exit: a glowing stone arch. The hero stepping into it wins the level (once).
class Door : public engine::Component {
  public:
    bool isWin = false;  ///< the hero went through

    /// Builds the arch (standing on the bottom of its map rectangle, or on its point) and the
    /// trigger in its opening.
    void onCreate() override;
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace hazards
