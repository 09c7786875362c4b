// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

/// How a particle system emits and moves its particles: one struct, so that a set-up reads as one
/// block of values with their units.
struct ParticleSettings {
    enum class Space { World, Local };
    enum class Shape { Sphere, Cone, Box };

    int maxParticles = 256;  ///< size of the pool, allocated once
    bool playOnAwake = true;
    bool looping = true;
    float duration = 1.0f;                       ///< seconds of emission of one loop
    float rateOverTime = 10.0f;                  ///< particles per second while playing
    glm::vec2 startLifetime{0.6f, 1.0f};         ///< min, max seconds
    glm::vec2 startSpeed{1.0f, 2.0f};            ///< min, max units per second
    glm::vec2 startSize{0.1f, 0.2f};             ///< min, max diameter in units
    glm::vec4 startColor{1.0f};                  ///< linear RGBA
    glm::vec4 startColor2{1.0f};                 ///< each particle takes a random blend of the two
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};  ///< colour multiplier at the end of life
    float endSize = 0.3f;                        ///< size multiplier at the end of life
    glm::vec3 gravity{0.0f};                     ///< units per second squared
    float drag = 0.0f;                           ///< fraction of speed lost per second
    Space simulationSpace = Space::World;
    Shape shape = Shape::Cone;
    float shapeRadius = 0.1f;  ///< units (sphere and cone)
    float coneAngle = 25.0f;   ///< degrees around the object's +y axis
    glm::vec3 boxSize{1.0f};   ///< units (box)
    bool additive = true;      ///< glow (added) or plain (blended over)
};

/// Camera-facing soft round particles: emitted continuously while playing and in bursts, moved
/// by their start speed, gravity and drag, fading and shrinking over their lifetime. The pool of
/// particles is allocated once (maxParticles), so a running system allocates nothing.
class ParticleSystem : public Renderer, public ParticleSettings {
  public:
    struct Particle {
        glm::vec3 position{0.0f};  ///< world or object space, after `simulationSpace`
        glm::vec3 velocity{0.0f};
        glm::vec4 color{1.0f};
        float size = 0.1f;
        float lifetime = 1.0f;
        float age = 0.0f;
    };

    ParticleSystem() : Renderer(Kind::Particles) { castShadows = false; }
    explicit ParticleSystem(const ParticleSettings& s) : Renderer(Kind::Particles), ParticleSettings(s) {
        castShadows = false;
    }

    // ---- control ----
    void play();
    /// Stops emitting; living particles finish their lives.
    void stop();
    /// Removes every particle.
    void clear() { count_ = 0; }
    /// Emits `n` particles at once (also while stopped).
    void emit(int n);
    bool isPlaying() const { return playing_; }
    /// Playing, or particles still alive.
    bool isAlive() const { return playing_ || count_ > 0; }
    int particleCount() const { return count_; }
    const Particle* particles() const { return pool_.data(); }
    /// Advances the simulation by dt seconds (the engine does this every frame in onUpdate).
    void simulate(float dt);

    Bounds worldBounds() const override;
    void onCreate() override;
    void onEnable() override;
    void onUpdate(float dt) override;

  private:
    float rand01();
    void spawnOne();

    std::vector<Particle> pool_;
    int count_ = 0;
    bool playing_ = false;
    float emitDebt_ = 0.0f, loopTime_ = 0.0f;
    std::uint32_t seed_ = 0x9E3779B9u;
    Bounds bounds_;
};

}  // namespace engine
