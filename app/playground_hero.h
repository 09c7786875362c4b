// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine {
class Animator;
class CharacterMotor;
class Object;
class Scene;
}  // namespace engine

namespace app {

/// Steers a kit character from the engine's input actions (keyboard, gamepad, runner keys) and
/// plays the jump sound. The playground stand-in for the hero's controls, until they exist.
class PlaygroundHeroInput : public engine::Component {
  public:
    void onCreate() override;
    void onUpdate(float dt) override;

  private:
    engine::WeakRef<engine::CharacterMotor> motor_;
};

/// Drives the hero's animator from the kit character: speed, falling, jumps.
class PlaygroundHeroAnimation : public engine::Component {
  public:
    engine::WeakRef<engine::Animator> animator;
    void onCreate() override;
    void onUpdate(float dt) override;

  private:
    engine::WeakRef<engine::CharacterMotor> motor_;
};

/// A kit character named "Hero" at `feet`, with the hero's model, animator and the controls above.
engine::Object& buildPlaygroundHero(engine::Scene& scene, const glm::vec3& feet);

/// The worn skin's model, as the levels build it, under `hero` with its feet at height `feetY`
/// and turned a little towards the camera; returns the "Model" object.
engine::Object& buildWornSkin(engine::Scene& scene, engine::Object& hero, float feetY);

}  // namespace app
