// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"

namespace toolkit {

/// The full-screen fade's animation and its two ends: covering the screen (FadeInComplete: the
/// scene loader loads the next scene there) and uncovering it (FadeOuTComplete). Plays each time
/// its object is activated, in real time.
class FadeManager : public engine::Component {
  public:
    float coverSeconds = 0.3f;
    float uncoverSeconds = 0.35f;

    void onEnable() override;
    void FadeInComplete();
    void FadeOuTComplete();
};

}  // namespace toolkit
