// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>

#include "engine/core/weak_ref.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_state.h"

namespace engine {

class TweenManager;

/// A handle to a running tween, given by the TweenManager's makers and used to set it up
/// fluently and to control it:
///
///   tweens.scale(body, 1.0f, 0.3f).ease(Ease::OutBack).delay(0.1f).onComplete([this] { ready(); });
///
/// The handle is a small value; copies refer to the same tween. It reads as dead (alive() is
/// false and every call does nothing) once the tween ended: completed, killed, or its target
/// destroyed. Settings that shape the start (from, relative, delay) apply only before it starts.
class TweenHandle {
  public:
    TweenHandle() = default;

    bool alive() const { return state() != nullptr; }
    explicit operator bool() const { return alive(); }
    bool isPlaying() const;
    /// A kept-alive tween that reached its end.
    bool isComplete() const;
    /// Seconds into the current cycle, and cycles finished so far.
    float elapsed() const;
    int completedLoops() const;

    // ---- set-up ----
    TweenHandle& ease(Ease e);
    /// Seconds to wait before the first cycle (negative counts as 0).
    TweenHandle& delay(float seconds);
    /// Cycles to run (-1 endless, otherwise at least 1), restarting or going back and forth.
    /// Back and forth counts each direction as one cycle: yoyo 2 ends where it began.
    TweenHandle& loops(int count, LoopType type = LoopType::Restart);
    /// Called once when the last cycle ends (or on kill(true)); the handle already reads dead.
    TweenHandle& onComplete(std::function<void()> fn);
    /// Called each time a cycle ends, the last one included.
    TweenHandle& onLoop(std::function<void()> fn);
    /// Real time instead of game time: runs while the game is paused (UI).
    TweenHandle& unscaled(bool on = true);
    /// The given end is an offset from the start value ("by" instead of "to").
    TweenHandle& relative(bool on = true);
    /// Starts from these values instead of the current ones (only the tween's channels are used).
    TweenHandle& from(const glm::vec4& v);
    TweenHandle& from(const glm::vec3& v) { return from(glm::vec4(v, 0.0f)); }
    TweenHandle& from(float v) { return from(glm::vec4(v)); }
    /// A group id for TweenManager's bulk operations.
    TweenHandle& id(int groupId);
    /// Keeps the tween after its end (complete and paused there) so that restart() can replay it.
    TweenHandle& keepAlive(bool on = true);
    /// Ends the tween silently when this object is destroyed, for value tweens that write into it.
    TweenHandle& linkTo(Object& object);
    TweenHandle& linkTo(Component& component);

    // ---- control ----
    void pause();
    void play();
    /// Back to the start value and playing again from the first cycle (with its delay when
    /// `withDelay`).
    void restart(bool withDelay = true);
    /// Back to the start value, paused.
    void rewind();
    /// Ends the tween. With `complete` it first jumps to its end value and calls onComplete.
    void kill(bool complete = false);

  private:
    friend class TweenManager;
    TweenHandle(TweenManager& manager, std::uint32_t index, std::uint32_t generation);
    TweenState* state() const;

    WeakRef<TweenManager> manager_;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace engine
