// SPDX-License-Identifier: MIT
#include "gameplay/player/player.h"

namespace gameplay {

void Player::Death(int) {}

}  // namespace gameplay
