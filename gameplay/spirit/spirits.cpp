// SPDX-License-Identifier: MIT
#include "gameplay/spirit/spirits.h"

#include <algorithm>

namespace gameplay {

void Spirits::AddTargetShoot(TargetShoot* value) { targetShoot.emplace_back(value); }

void Spirits::RemoveTargetShoot(TargetShoot* value) {
    if (!value) return;
    auto it = std::find_if(targetShoot.begin(), targetShoot.end(), [&](const auto& w) { return w.get() == value; });
    if (it != targetShoot.end()) targetShoot.erase(it);
}

void Spirits::SetSpiritSkin() {}

}  // namespace gameplay
