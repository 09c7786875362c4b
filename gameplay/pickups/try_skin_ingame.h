// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine {
class Collider;
class RigidBody;
}  // namespace engine

namespace gameplay {

/// The skin-trial stand: a frozen model of a skin the player does not own yet stands on a
/// pedestal. Walking into it asks for a rewarded video; once earned, the hero wears that skin
/// for the rest of the level and the stand is gone. A failed video leaves it, and the next
/// touch asks again. With no skin left to try the stand hides.
class TrySkinIngame : public engine::Component {
  public:
    /// Candidate skin ids, comma-separated in the map ("1,2,3"); empty: the tuning record's.
    std::string skinList;
    std::vector<int> idSkinTry;  ///< the candidates, read from `skinList` or the tuning record
    std::vector<int> idSkin;     ///< the candidates the player does not own
    int id = -1;                 ///< the chosen skin
    std::vector<engine::WeakRef<engine::Collider>> allCollider;
    std::vector<engine::WeakRef<engine::RigidBody>> rigChill;

    /// Builds the pedestal and the stand's trigger.
    void onCreate() override;
    /// Chooses the skin and shows its model, frozen; hides the stand when that fails.
    void onStart() override;
    void onTriggerEnter(engine::Collider& other) override;
    /// Ragdoll (gravity, free, colliding) or frozen and non-colliding; colliders tagged
    /// "Weapon" or "CheckAttack" get the opposite.
    void DoRagdoll(bool isRagdoll);

    /// The ids of a comma-separated list; anything that is not a number is skipped.
    static std::vector<int> ParseList(const std::string& text);

  private:
    bool setUp();
    bool asking_ = false;  ///< a video was asked for and has not answered yet
};

}  // namespace gameplay
