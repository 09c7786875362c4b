// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine {
class MeshRenderer;
}

namespace hazards {

/// The look of a wall of fire `size` large that advances along its own +x: a glowing mass that
/// grows hotter towards its front, a front of flame tongues that lick up and forward and flicker,
/// crest flames along its top, flames licking all over its face, billowing flames and embers, and
/// the glow it throws on the ground and on the hero ahead. No flame reaches more than kReach past
/// the front, so what looks like fire is where it burns. It only draws: the wall's zone and motion are its
/// owner's.
class FireWallLook : public engine::Component {
  public:
    /// How far past the front the longest tongue reaches at its tallest, in units.
    static constexpr float kReach = 0.3f;
    static constexpr int kMaxTongues = 44;

    /// Builds the look under `owner` for a wall of `size` (centred on the owner).
    static FireWallLook& Build(engine::Object& owner, const glm::vec2& size);

    /// The tongues in use (front and crest).
    int tongueCount() const { return count_; }

    void onUpdate(float dt) override;

  private:
    struct Tongue {
        engine::WeakRef<engine::Object> part;
        engine::WeakRef<engine::MeshRenderer> look;
        float scale = 1.0f;
        float lean = 0.0f;  ///< degrees about z; negative leans towards +x
        float phase = 0.0f;
        float rate = 7.0f;  ///< radians per second
    };
    void place(Tongue& t, float time);
    std::array<Tongue, kMaxTongues> tongues_{};
    int count_ = 0;
    float time_ = 0.0f;
};

}  // namespace hazards
