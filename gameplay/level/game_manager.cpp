// SPDX-License-Identifier: MIT
#include "gameplay/level/game_manager.h"

#include "data/progress/gamedata.h"

namespace gameplay {

// Adds to the run's static counter through Gamedata's saturating sum, storing the result.
void GameManager::AddCoins(int n) {
    coinCollect = data::Gamedata::AddSaturated(coinCollect, n);
}

}  // namespace gameplay
