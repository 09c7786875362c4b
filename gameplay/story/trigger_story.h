// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine {
class CharacterMotor;
class Collider;
}  // namespace engine

namespace gameplay {

class CharacterAnimation;
class SimpleCameraController;
class Spirits;
class TimelinePlayer;

/// A story zone: the first time the hero walks in, the controls hide and an authored cut-scene
/// (its timeline, `cutscene`) takes the camera, the hero's animator and the spirit; its end object
/// gives control back. The double-jump kind leaves the hero's movement and the spirit alone.
class TriggerStory : public engine::Component {
  public:
    std::string cutscene;          ///< the timeline's name (assets/cutscenes/NAME.json)
    bool sceneDoubleJump = false;  ///< the double-jump kind
    bool isTrigger = false;        ///< fired

    // Found on the first frame; the hero's at the moment the scene starts.
    engine::WeakRef<engine::Object> canvash;  ///< the controls' canvas
    engine::WeakRef<TimelinePlayer> timeline;
    engine::WeakRef<SimpleCameraController> simpeCamera;
    engine::WeakRef<engine::CharacterMotor> myCharacter;
    engine::WeakRef<CharacterAnimation> characterAnimation;
    engine::WeakRef<engine::Object> spirits;
    engine::WeakRef<engine::Collider> spiritsCollider;
    engine::WeakRef<Spirits> spiritsScripts;

    /// The zone's trigger and its (disabled) timeline player.
    void onCreate() override;
    /// Loads the timeline and finds the canvas, the camera rig and the spirit.
    void onStart() override;
    void onTriggerEnter(engine::Collider& other) override;

    /// Hands control to the cut-scene (true) or back (false); the controls stay hidden either
    /// way (the end of the story shows them).
    void StartCutScene(bool enable);
    /// The same for the double-jump scene, leaving the hero's movement and the spirit alone.
    void StartCutSceneSoubleJump(bool enable);

  private:
    void takeHero();
    void common(bool enable);
};

}  // namespace gameplay
