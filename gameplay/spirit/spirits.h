// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/weak_ref.h"
#include "gameplay/layers/layers.h"
#include "gameplay/spirit/target_shoot.h"
#include "toolkit/singletons/singleton_component.h"

namespace gameplay {

/// The hero's floating companion: it follows an anchor on the hero, picks the nearest visible
/// target among those in its detection volume and, while the shoot button is held, fires a
/// homing bullet at it every 0.2 s. One per level scene.
///
/// Disabled (a level before the spirit is given), it neither moves nor shoots and its detection
/// volume is off; enabling it brings both back.
class Spirits : public toolkit::SingletonComponent<Spirits> {
  public:
    static constexpr const char* kTypeName = "Spirits";
    static constexpr float kShootInterval = 0.2f;    ///< s between shots while the button is held
    static constexpr double kSearchInterval = 0.01;  ///< s between target searches
    static constexpr float kSearchRange =
        1000.0f;                                 ///< units: farther candidates are not chosen among several
    static constexpr float kWanderSpeed = 0.5f;  ///< units/s of the anchor's drift
    static constexpr float kWanderReach = 0.1f;  ///< units: a wander point this close is reached

    engine::WeakRef<engine::Object>
        target;                       ///< the anchor followed (the hero's spirit point); none: hold still
    float valueSpeed = 4.0f;          ///< follow factor, 1/s
    glm::vec3 pointMoveTarget{0.0f};  ///< the anchor's wander destination (local)
    /// Layers the line-of-sight ray considers: terrain blocks, shootable bodies let through.
    std::uint32_t layerShoot =
        gameplay::Layers::mask({gameplay::Layers::Ground, gameplay::Layers::Shootable});
    std::array<int, 2> coefficientRandom{-1, 1};
    std::vector<engine::WeakRef<TargetShoot>> targetShoot;  ///< candidates in range, in order of arrival
    int valueIdShoot = -1;                                  ///< index of the chosen candidate, -1 none
    float timeDelayShoot = 0.0f;                            ///< s to the next shot
    bool cantInsSpirit = false;            ///< no model on the first frame (given later by a trigger)
    std::string bulletKey = "bullet";      ///< pooled item fired
    glm::vec3 shotGlow{1.2f, 2.2f, 3.0f};  ///< the bullets' glow: the shown spirit's colour

    bool IsShoot() const { return isShoot_; }
    void SetIsShoot(bool on) { isShoot_ = on; }

    /// Appends a candidate (duplicates allowed).
    void AddTargetShoot(TargetShoot* value);
    /// Removes the first occurrence of a live candidate; a missing one is ignored.
    void RemoveTargetShoot(TargetShoot* value);
    /// Creates the selected spirit's model under the spirit, replacing the one shown before.
    void SetSpiritSkin();

    /// Chooses the candidate to aim at: the only one whatever its distance, else the nearest
    /// within kSearchRange (the later one on equal distances), else none.
    void FindTargetShoot();
    /// The chosen candidate's object when a ray towards it first meets a shootable body; none
    /// when nothing is chosen, the choice is stale, or terrain is in the way.
    engine::Object* CheckCanShoot() const;
    /// A random wander point for the anchor: a small box above and beside the hero.
    glm::vec3 TargetPosition();
    /// The shot cadence: counts down, then fires at the visible target while the button is held.
    void Shoot(float dt);

    /// The model made by SetSpiritSkin, or none.
    engine::Object* skin() const { return skin_.get(); }

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onUpdate(float dt) override;

  private:
    void follow(float dt);
    void setVolume(bool on);

    bool isShoot_ = false;
    engine::WeakRef<engine::Object> skin_;
};

}  // namespace gameplay
