// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine {
class AudioSource;
class Light;
}  // namespace engine

namespace gameplay {
class Player;
}

namespace hazards {

/// A wall of fire as large as its map rectangle that, once let go (Go, by its start zone), moves
/// along its own x axis at `speed` for good. It burns the hero to death at a touch. The closer it
/// is behind him, the louder its roar, the redder and brighter the sun and the harder the camera
/// shakes, so that a player feels it at his back without looking.
class FireBoss3Move : public engine::Component {
  public:
    /// Within this many units of the hero's back the wall is felt; farther it is only heard faintly.
    static constexpr float kFeelRange = 14.0f;
    /// How often the shake is renewed while the wall is close, s.
    static constexpr float kShakeEvery = 0.25f;
    /// The camera shakes once the wall is this close (about 5 units behind him): a clean run keeps
    /// it just farther, so it shakes when he stumbles.
    static constexpr float kShakeFrom = 0.65f;

    float speed = 5.0f;  ///< units per second
    bool moving = false;
    engine::WeakRef<engine::AudioSource> audio;

    /// Starts the wall; starting it again changes nothing.
    void Go() { moving = true; }
    /// 0 when the hero is kFeelRange or more ahead of its front … 1 when it reaches him.
    float Closeness() const { return closeness_; }

    /// Builds the flames, the burning zone and the roar from the map rectangle.
    void onCreate() override;
    void onStart() override;
    void onUpdate(float dt) override;
    void onDestroy() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;

  private:
    void burn(engine::Collider& other);
    void feel(float dt);
    glm::vec2 size_{4.0f, 12.0f};
    float closeness_ = 0.0f;
    float shakeLeft_ = 0.0f;
    engine::WeakRef<gameplay::Player> hero_;
    engine::WeakRef<engine::Light> sun_;
    glm::vec4 sunColor_{1.0f};
    float sunIntensity_ = 1.0f;
};

}  // namespace hazards
