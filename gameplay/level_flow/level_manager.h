// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/weak_ref.h"
#include "toolkit/singletons/singleton_component.h"

namespace gameplay {

/// The level controller of a level scene. Its first frame starts the level: 60 frames per
/// second, the HUD, the run's counters and the level-start report; it keeps the return point
/// (the start point, then the last checkpoint reached).
class LevelManager : public toolkit::SingletonComponent<LevelManager> {
public:
    static constexpr const char* kTypeName = "LevelManager";
    static constexpr const char* kHud = "GamePlayPanel";

    engine::WeakRef<engine::Object> checkPoint;  ///< where the hero comes back
    bool isCheckPoint = false;                   ///< a checkpoint was reached in this run

    /// The level being played, from the scene's build index (level n is at index n + 1).
    int Level() const;

    void onStart() override;
};

}  // namespace gameplay
