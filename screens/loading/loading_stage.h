// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine {
class Object;
class ParticleSystem;
}  // namespace engine

namespace services {
class LoadSceneSpl;
}

namespace screens {

/// The 3D part of the loading screen. While the logo shows, the camera looks up into a starry
/// sky where the spirit loops around the title; when the progress bar starts, the camera tilts
/// down to the hero running along a moonlit meadow that scrolls past, and the spirit swoops
/// down to hover above and behind his shoulder. Its first frame dresses the hero in the worn
/// skin and brings the worn spirit (the record is loaded by then).
class LoadingStage : public engine::Component {
  public:
    static constexpr float kRunSpeed = 4.2f;     ///< units per second the meadow scrolls
    static constexpr float kSkyPitch = 31.0f;    ///< degrees the camera looks up while the logo shows
    static constexpr float kStagePitch = -2.0f;  ///< and while the bar runs
    static constexpr float kTilt = 0.9f;         ///< seconds of the tilt down
    static constexpr float kSwoop = 1.1f;        ///< seconds of the spirit's swoop to the hero
    static constexpr float kHopAt = 1.3f;        ///< a rock this far ahead makes the hero hop
    static constexpr float kHopSeconds = 0.55f;
    static constexpr float kHopHeight = 0.75f;

    /// A part of the scenery that scrolls by: it moves left at `speed` × kRunSpeed and comes
    /// back `span` further right once it has left the view. The hero hops over a rock.
    struct Scrolling {
        engine::WeakRef<engine::Object> object;
        float speed = 1.0f;
        float span = 36.0f;
        bool rock = false;
    };

    engine::WeakRef<services::LoadSceneSpl> screen;  ///< its running bar starts the tilt
    engine::WeakRef<engine::Object> camera;          ///< turned about x for the tilt
    engine::WeakRef<engine::Object> hero;            ///< an Animator with the hero's controller
    engine::WeakRef<engine::Object> spirit;          ///< the spirit's holder
    engine::WeakRef<engine::ParticleSystem> trail;   ///< the spirit's sparkles
    engine::WeakRef<engine::ParticleSystem> dust;    ///< kicked up by his feet while he runs
    std::vector<Scrolling> scenery;
    /// Particles that are already under way on the first frame (the stars are out at once).
    std::vector<engine::WeakRef<engine::ParticleSystem>> prewarm;
    glm::vec3 skyCentre{0.0f, 4.3f, 0.0f};  ///< the middle of the spirit's loop in the sky
    glm::vec2 skyRadius{2.9f, 0.9f};
    glm::vec3 shoulder{-0.65f, 1.25f, 0.3f};  ///< where the spirit hovers, from the hero's feet

    void onStart() override;
    void onUpdate(float dt) override;

  private:
    void dress();
    glm::vec3 skyPoint(float t) const;
    glm::vec3 hoverPoint(float t) const;
    void hop(float dt);

    float time_ = 0.0f, barStart_ = -1.0f;
    float hop_ = -1.0f;  ///< seconds into the current hop, or < 0
    float dustRate_ = 0.0f;
};

}  // namespace screens
