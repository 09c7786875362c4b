// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"

namespace enemies {

/// Keeps a heart bar level and unmirrored while its enemy turns round or tilts: the bar's fill
/// grows from its left end, and a body turned half round would otherwise put that end on the
/// right. Runs after the frame's tweens, so a turn never shows a mirrored bar.
class HeartBarUpright : public engine::Component {
  public:
    void onLateUpdate(float dt) override;
};

}  // namespace enemies
