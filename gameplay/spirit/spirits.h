// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "gameplay/spirit/target_shoot.h"
#include "platform/core/weak_ref.h"
#include "toolkit/singletons/singleton_component.h"

namespace gameplay {

/// The hero's floating companion: it follows an anchor on the hero, picks the nearest visible
/// target among those in its detection volume and, while the shoot button is held, fires a
/// homing bullet at it every 0.2 s. One per level scene.
class Spirits : public toolkit::SingletonComponent<Spirits> {
public:
    static constexpr const char* kTypeName = "Spirits";

    engine::WeakRef<engine::Object> target;  ///< the anchor followed (the hero's spirit point); none: hold still
    float valueSpeed = 4.0f;                 ///< follow factor, 1/s
    glm::vec3 pointMoveTarget{0.0f};         ///< the anchor's wander destination (local)
    std::uint32_t layerShoot = 0;            ///< layers the line-of-sight ray considers
    std::array<int, 2> coefficientRandom{-1, 1};
    std::vector<engine::WeakRef<TargetShoot>> targetShoot;  ///< candidates in range, in order of arrival
    int valueIdShoot = -1;                   ///< index of the chosen candidate, -1 none
    float timeDelayShoot = 0.0f;             ///< s to the next shot
    bool cantInsSpirit = false;              ///< no model on the first frame (given later by a trigger)

    bool IsShoot() const { return isShoot_; }
    void SetIsShoot(bool on) { isShoot_ = on; }

    /// Appends a candidate (duplicates allowed).
    void AddTargetShoot(TargetShoot* value);
    /// Removes the first occurrence of a live candidate; a missing one is ignored.
    void RemoveTargetShoot(TargetShoot* value);
    /// Creates the selected spirit's model under the spirit.
    void SetSpiritSkin();

private:
    bool isShoot_ = false;
};

}  // namespace gameplay
