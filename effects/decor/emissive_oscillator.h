// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine {
class MeshRenderer;
class Material;
}  // namespace engine

namespace effects {

/// Makes its object's surface pulse from full white glow to none and back every two seconds
/// of game time (and lights its surroundings the same way).
class EmissiveOscillator : public engine::Component {
  public:
    engine::WeakRef<engine::MeshRenderer> emissiveRenderer;
    /// The renderer's own material instance (taken on the first frame).
    std::shared_ptr<engine::Material> emissiveMaterial;

    /// The glow at game time `t` seconds.
    static glm::vec4 emissionAt(double t);

    void onStart() override;
    void onUpdate(float dt) override;
};

}  // namespace effects
