// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"

namespace gameplay {

/// Dresses a level's terrain (the LevelTerrain on the same object) in its world theme: a themed
/// block for every merged solid run, a plank for every one-way run, wedges for slopes and small
/// props for decoration tiles. Built once, when the object is created.
class LevelTerrainView : public engine::Component {
  public:
    float depth = 3.0f;  ///< how deep the blocks reach into the screen, units
    /// Where the blocks' near face sits (the hero walks at z 0). A face much nearer the camera
    /// hides the hero at the foot of a wall when the camera looks along it from ahead of him.
    float front = 0.6f;
    void onCreate() override;
};

}  // namespace gameplay
