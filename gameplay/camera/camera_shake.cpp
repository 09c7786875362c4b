// SPDX-License-Identifier: MIT
#include "gameplay/camera/camera_shake.h"

#include "adapters/settings/settings.h"
#include "engine/core/engine.h"

namespace gameplay {

// Shakes the camera with a routine that moves it to a random offset around a saved rest position,
// waits and repeats until the time runs out. Starting a shake replaces the running one, and both
// paths restore the rest position.
void CameraShake::onCreate() {
    SingletonComponent::onCreate();
    // The run loop's frame-rate cap paces frames instead — unless the player asked for vsync.
    const auto* settings = engine().system<adapters::Settings>();
    if (!settings) engine().time().setVsync(false);
}

void CameraShake::Shakedown(float dur, float am) {
    if (const auto* settings = engine().system<adapters::Settings>(); settings && settings->reduceShake())
        dur *= kReducedDuration, am *= kReducedAmount;
    if (shakeDuration > 0.0f) {
        stopRoutine(currentShake_);
        // Has to come before the rest position is read below, or a mid-shake offset would be saved
        // as the new rest.
        transform().setLocalPosition(originalPos);
    }
    originalPos = transform().localPosition();
    shakeDuration = shakeDurationInitial = dur;
    shakeAmount = am;
    currentShake_ = startRoutine(shake());
}

engine::Routine CameraShake::shake() {
    engine::Random& rng = engine().random();
    while (shakeDuration > 0.0f) {
        glm::vec3 p;
        // Redraws points outside the unit sphere, so no direction is favoured as a cube's corners
        // would be.
        do p = {rng.floatInclusive(-1, 1), rng.floatInclusive(-1, 1), rng.floatInclusive(-1, 1)};
        while (glm::dot(p, p) > 1.0f);
        transform().setLocalPosition(originalPos + p * shakeAmount);
        float dt = engine().time().deltaTime();
        shakeDuration -= dt;
        if (shakeDurationInitial > 0.0f) shakeAmount -= shakeAmount * dt / shakeDurationInitial;
        co_await engine::wait(dt);
    }
    transform().setLocalPosition(originalPos);
    shakeDuration = 0.0f;
}

}  // namespace gameplay
