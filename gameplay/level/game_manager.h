// SPDX-License-Identifier: MIT
#pragma once

#include "toolkit/singletons/singleton_component.h"

namespace gameplay {

/// The counters of the current level run that the home screen reads after the level.
class GameManager : public toolkit::SingletonComponent<GameManager> {
  public:
    static constexpr const char* kTypeName = "GameManager";

    static inline int coinCollect = 0;  ///< coins collected in this run
    /// Adds to coinCollect, stopping at the largest int instead of wrapping.
    static void AddCoins(int n);
    static inline int idSkinRescue = 0;  ///< the caged character's skin of this level
    static inline int levelPlay = 0;     ///< the level being played (build index − 1)
};

}  // namespace gameplay
