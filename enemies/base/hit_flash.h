// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine {
class MeshRenderer;
}

namespace enemies {

/// A hit seen on the body itself: every part of the model lights up at once and fades back to
/// its own glow over kSeconds, so each bullet that lands shows, bar or no bar. With the player's
/// "fewer flashes" comfort setting the flash is a gentle brightening rather than a pop.
class HitFlash : public engine::Component {
  public:
    static constexpr float kSeconds = 0.16f;
    static constexpr int kMaxParts = 12;
    /// Added glow at the flash's peak (linear HDR, times each part's own colours).
    static constexpr glm::vec3 kGlow{1.6f, 1.45f, 1.3f};
    static constexpr float kGentle = 0.35f;  ///< the peak's share with fewer flashes

    /// Takes the mesh renderers under `model` (the first kMaxParts) as the parts that flash.
    void Watch(engine::Object& model);
    /// Starts a flash (a new hit restarts it at its peak).
    void Flash();
    /// 0 at rest … 1 at the peak of a full flash.
    float Strength() const { return left_ > 0.0f ? peak_ * left_ / kSeconds : 0.0f; }

    void onUpdate(float dt) override;
    void onDisable() override;

  private:
    void paint();
    std::array<engine::WeakRef<engine::MeshRenderer>, kMaxParts> parts_{};
    std::array<glm::vec4, kMaxParts> own_{};  // each part's own emission, restored at rest
    int count_ = 0;
    float left_ = 0.0f;
    float peak_ = 1.0f;
};

}  // namespace enemies
