// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/weak_ref.h"

namespace engine {
class Animator;
class Object;
class ParticleSystem;
class Scene;
}  // namespace engine

namespace gameplay {

/// The looks of the things a hero opens or tries in a level, made by code. Each model's origin
/// is at its feet, where the map's point puts the object.
class PickupModels {
  public:
    static constexpr float kStandTop = 0.35f;  ///< height of the trial stand's pedestal

    struct Cage {
        engine::Object* bars = nullptr;             ///< the cage that breaks
        engine::Animator* animator = nullptr;       ///< the caged character's ("Rescue")
        engine::ParticleSystem* breakFx = nullptr;  ///< splinters of the breaking cage
        engine::ParticleSystem* teleFx = nullptr;   ///< the teleport sparkle
    };

    /// A wooden chest with gold trim; its lid ("Model/Lid") opens about its back edge, and a
    /// glow ("Model/Glow") shows while it is open.
    static engine::Object& chest(engine::Scene& scene, engine::Object& parent);
    /// A round cage of bars holding a character in skin `id` (under "Character").
    static Cage cage(engine::Scene& scene, engine::Object& parent, int id);
    /// A pedestal with a video sign for the skin trial.
    static engine::Object& trialStand(engine::Scene& scene, engine::Object& parent);
    /// The glowing orb of the double jump, with its sparkle.
    static engine::Object& wingOrb(engine::Scene& scene, engine::Object& parent);
};

}  // namespace gameplay
