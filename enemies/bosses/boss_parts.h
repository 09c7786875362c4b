// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {
class AnimatorController;
class Engine;
class Object;
class Scene;
}  // namespace engine

namespace enemies {

class EnemyBase;

/// Pieces the bosses share besides their bodies.
class BossParts {
  public:
    /// An empty child marker at local `at`.
    static engine::Object& point(engine::Scene& scene, engine::Object& parent, const char* name,
                                 const glm::vec3& at);
    /// The descendant named `name` (active or not), or none.
    static engine::Object* find(engine::Object& root, const char* name);
    /// "effectGore": a hidden trail of dust and leaves thrown up behind a charge.
    static engine::Object& goreTrail(engine::Scene& scene, engine::Object& parent, const glm::vec3& at,
                                     const glm::vec4& color);
    /// A hidden glowing red streak on the ground ahead of the boss (its local +z), starting
    /// `from` units in front: the warning of where a charge will run.
    static engine::Object& groundStreak(engine::Scene& scene, engine::Object& parent, float from);
    /// Shows the streak `length` long for `seconds`, pulsing, then hides it.
    static void showStreak(engine::Object* streak, float length, float seconds);
    /// Whether the sky is open over a point of the arena's floor: no terrain within `height` over
    /// `foot`. What falls from the sky (lightning, rocks) comes down only where it is.
    static bool openSky(const engine::Engine& engine, const glm::vec3& foot, float height);
    /// A dead boss keels over and sinks a little.
    static void collapse(EnemyBase& boss);
    /// The animator of a boss driven by the "Skill" int: Skill1 … SkillN (the clips of `skills`
    /// in order) from any state when "Skill" is that number, back to Idle at 0; Rotate while the
    /// "IsRotate" bool holds; and, given a death clip, Death on the "Death" trigger.
    static std::shared_ptr<const engine::AnimatorController> skillAnimator(
        engine::AnimationClip idle, std::vector<engine::AnimationClip> skills, engine::AnimationClip rotate,
        std::optional<engine::AnimationClip> death = std::nullopt);
};

}  // namespace enemies
