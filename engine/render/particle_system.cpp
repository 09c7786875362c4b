// SPDX-License-Identifier: MIT
#include "engine/render/particle_system.h"

#include <cmath>

#include "engine/core/object.h"

namespace engine {

// Simulates particles in a pool whose first count_ entries are the living ones. Each simulate step
// first spawns what the emission rate owes, then ages, moves and bounds the living, so a particle
// born in a step also moves in it. Bursts from emit and the steady rate both go through spawnOne,
// which takes its random values from rand01.
void ParticleSystem::onCreate() {
    pool_.resize(static_cast<std::size_t>(std::max(1, maxParticles)));
    // Own random series, so that particles never shift the game's random numbers.
    seed_ ^= static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(this) >> 4);
    if (playOnAwake) play();
}

void ParticleSystem::onEnable() {
    Renderer::onEnable();
    // A maxParticles changed since the last sizing takes effect here; shrinking drops the living
    // particles past the new end.
    if (static_cast<int>(pool_.size()) != std::max(1, maxParticles)) {
        pool_.resize(static_cast<std::size_t>(std::max(1, maxParticles)));
        count_ = std::min(count_, static_cast<int>(pool_.size()));
    }
}

void ParticleSystem::onUpdate(float dt) {
    simulate(dt);
}

void ParticleSystem::play() {
    if (!playing_) loopTime_ = 0.0f;
    playing_ = true;
}

void ParticleSystem::stop() {
    playing_ = false;
}

// One xorshift step; the top 24 bits fit a float exactly, so the result lies in [0, 1) and never
// rounds up to 1.
float ParticleSystem::rand01() {
    seed_ ^= seed_ << 13, seed_ ^= seed_ >> 17, seed_ ^= seed_ << 5;
    return (seed_ >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::emit(int n) {
    if (pool_.empty()) pool_.resize(static_cast<std::size_t>(std::max(1, maxParticles)));
    for (int i = 0; i < n; ++i) spawnOne();
}

void ParticleSystem::spawnOne() {
    // A full pool drops the new particle rather than replacing an old one.
    if (count_ >= static_cast<int>(pool_.size())) return;
    Particle& p = pool_[count_++];
    glm::vec3 pos(0.0f), dir(0.0f, 1.0f, 0.0f);
    switch (shape) {
        case Shape::Sphere: {
            float z = rand01() * 2.0f - 1.0f, a = rand01() * 6.2831853f, r = std::sqrt(1.0f - z * z);
            dir = {r * std::cos(a), z, r * std::sin(a)};
            // The cube root spreads particles evenly through the ball's volume; a plain random
            // radius would crowd them at the centre.
            pos = dir * (shapeRadius * std::cbrt(rand01()));
            break;
        }
        case Shape::Cone: {
            float a = rand01() * 6.2831853f, t = glm::radians(coneAngle) * std::sqrt(rand01());
            dir = {std::sin(t) * std::cos(a), std::cos(t), std::sin(t) * std::sin(a)};
            // Shares the angle `a` with the direction, so particles lean outwards from where they
            // start on the disc.
            pos = glm::vec3(std::cos(a), 0.0f, std::sin(a)) * (shapeRadius * std::sqrt(rand01()));
            break;
        }
        case Shape::Box:
            pos = (glm::vec3(rand01(), rand01(), rand01()) - 0.5f) * boxSize;
            break;
    }
    const float speed = glm::mix(startSpeed.x, startSpeed.y, rand01());
    if (simulationSpace == Space::World) {
        const glm::mat4 m = transform().worldMatrix();
        p.position = glm::vec3(m * glm::vec4(pos, 1.0f));
        // Normalizing takes the object's scale out, so startSpeed stays in world units per second.
        p.velocity = glm::normalize(glm::mat3(m) * dir) * speed;
    } else {
        p.position = pos;
        p.velocity = dir * speed;
    }
    p.color = glm::mix(startColor, startColor2, rand01());
    p.size = glm::mix(startSize.x, startSize.y, rand01());
    p.lifetime = std::max(0.01f, glm::mix(startLifetime.x, startLifetime.y, rand01()));
    p.age = 0.0f;
}

void ParticleSystem::simulate(float dt) {
    if (dt <= 0.0f) return;
    if (playing_) {
        emitDebt_ += rateOverTime * dt;
        // The fraction is carried over: at 10 per second and dt 0.25 the debt is 2.5, so two spawn
        // and 0.5 waits.
        while (emitDebt_ >= 1.0f) {
            spawnOne();
            emitDebt_ -= 1.0f;
        }
        loopTime_ += dt;
        if (loopTime_ >= duration) {
            if (looping)
                loopTime_ = std::fmod(loopTime_, std::max(duration, 1e-3f));
            else
                playing_ = false;
        }
    }
    // Clamped at 0 so that a large drag or a long step stops particles instead of reversing them.
    const float keep = std::max(0.0f, 1.0f - drag * dt);
    bounds_ = {};
    for (int i = 0; i < count_;) {
        Particle& p = pool_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // `i` stays put, because the particle swapped in still needs its own update.
            p = pool_[--count_];  // swap the last one in; order does not matter for additive light
            continue;
        }
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
        bounds_.encapsulate(p.position);
        ++i;
    }
}

Bounds ParticleSystem::worldBounds() const {
    Bounds b = bounds_;
    if (!b.valid) b = Bounds::fromCenterExtents(glm::vec3(0.0f), glm::vec3(shapeRadius));
    // The fallback box is in object space, so it needs the matrix even when particles live in
    // world space.
    if (simulationSpace == Space::Local || !bounds_.valid) b = b.transformed(transform().worldMatrix());
    const float pad = startSize.y * std::max(1.0f, endSize);
    b.min -= glm::vec3(pad), b.max += glm::vec3(pad);
    return b;
}

}  // namespace engine
