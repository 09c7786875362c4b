// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"
#include "gameplay/story/cutscene_timeline.h"

namespace engine {
class Animator;
class Camera;
}  // namespace engine

namespace gameplay {

class Spirits;

/// Plays a cut-scene timeline on game time (a paused game or a stepped test holds it) from the
/// moment it is enabled: it moves the camera rig, sets the hero's animator parameters, moves the
/// spirit and switches the named objects, positions taken relative to its own object. At the
/// end, or at once when the player presses Back, it puts every track in its end state and
/// switches on the timeline's end object, which hands control back.
class TimelinePlayer : public engine::Component {
  public:
    std::optional<CutsceneTimeline> timeline;
    engine::WeakRef<engine::Object> cameraRig;  ///< moved while it plays
    engine::WeakRef<engine::Camera> camera;     ///< its field of view follows the camera track
    engine::WeakRef<engine::Animator> heroAnimator;
    engine::WeakRef<engine::Object> hero;  ///< turned by the facing keys
    engine::WeakRef<Spirits> spirit;

    float time = 0.0f;      ///< s since it started
    bool finished = false;  ///< reached its end (played out or skipped)

    /// A cut-scene is playing, or one was skipped in this frame (that Back press is used up).
    static bool HoldsBack();

    void onEnable() override;
    void onDisable() override;
    void onUpdate(float dt) override;
    /// Jumps to the end state and ends.
    void Skip();

  private:
    void apply(float t);
    void finish();
    engine::Object* named(const std::string& name) const;

    std::size_t nextHero_ = 0, nextObject_ = 0;
    bool spiritWasEnabled_ = false, movesSpirit_ = false;
    static inline int playing_ = 0;
    static inline long long skippedFrame_ = -1;
};

}  // namespace gameplay
