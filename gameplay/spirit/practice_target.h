// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace gameplay {

/// A practice target for trying the spirit out (developer scenes and scripted checks): a
/// shootable hit box that joins the spirit's candidates while it is inside the spirit's
/// detection volume and counts the bullets it takes.
class PracticeTarget : public engine::Component {
  public:
    int hits = 0;

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    void onDisable() override;

    /// A floating horned blob named "PracticeTarget" centred at `at`.
    static engine::Object& build(engine::Scene& scene, const glm::vec3& at);
};

}  // namespace gameplay
