// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

#include "engine/core/weak_ref.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace enemies {

class EnemyBase;

/// The floating heart bar over an enemy: a dark pill ("heartBarBG", hidden until the first hit)
/// holding the fill ("heartBar", pivot at its left end so it shrinks towards the left).
class HeartBarView {
  public:
    static constexpr float kWidth = 0.8f;
    static constexpr float kHeight = 0.11f;

    /// Builds the bar under `parent` at local `offset` and wires it into `enemy`.
    static engine::Object& build(engine::Scene& scene, engine::Object& parent, const glm::vec3& offset,
                                 EnemyBase& enemy);
    /// The same for a shootable thing that is no enemy, wiring the fill and the bar into the refs.
    static engine::Object& build(engine::Scene& scene, engine::Object& parent, const glm::vec3& offset,
                                 engine::WeakRef<engine::Object>& heartBar,
                                 engine::WeakRef<engine::Object>& heartBarBG);
};

}  // namespace enemies
