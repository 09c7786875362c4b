// SPDX-License-Identifier: MIT
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/core/life_token.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_state.h"

namespace engine {

class Engine;

/// Runs every tween of the game in the Animate phase, after routines and delayed calls.
///
/// Tweens capture their start values on their first step (after their delay), so several can be
/// queued on one object. They run in the order they were made; a tween made during the tweens'
/// own step (in a callback) runs from the next frame. Tweens live in a pool that keeps its
/// storage: running, finishing and remaking tweens allocates nothing once the pool is warm
/// (callbacks whose captures are larger than std::function's inline buffer excepted).
///
/// Durations are seconds: 0 lands on the end at the first step; cycles shorter than 1 ms last 1 ms.
class TweenManager final : public EngineSystem {
  public:
    TweenManager();
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    /// The manager of the running engine, or nullptr when it has none.
    static TweenManager* current();

    // ---- transform tweens (the end is absolute unless .relative() or a *By maker) ----
    TweenHandle move(Object& target, const glm::vec3& to, float duration, Space space = Space::World);
    TweenHandle moveBy(Object& target, const glm::vec3& by, float duration, Space space = Space::World);
    /// One axis: `axis` is AxisX, AxisY or AxisZ; the other coordinates are left alone.
    TweenHandle moveAxis(Object& target, Axes axis, float to, float duration, Space space = Space::World);
    /// Euler angles in degrees; the angles are tweened as numbers, so 0 → 360 is one full turn.
    TweenHandle rotate(Object& target, const glm::vec3& eulerDegrees, float duration,
                       Space space = Space::World);
    TweenHandle rotateAxis(Object& target, Axes axis, float degrees, float duration,
                           Space space = Space::World);
    /// Local scale; in world space the end is the wanted lossy scale under the current parents.
    TweenHandle scale(Object& target, const glm::vec3& to, float duration, Space space = Space::Local);
    TweenHandle scale(Object& target, float uniform, float duration) {
        return scale(target, glm::vec3(uniform), duration);
    }
    TweenHandle scaleAxis(Object& target, Axes axis, float to, float duration, Space space = Space::Local);
    /// A Catmull-Rom curve from the current position through `points`, at even speed.
    /// `resolution` is the number of samples per segment that measure the curve (10 is smooth).
    TweenHandle path(Object& target, std::span<const glm::vec3> points, float duration,
                     Space space = Space::World, int resolution = 10);

    // ---- colour (on a component that is a ColorTarget) ----
    template <class T>
    requires std::derived_from<T, Component> && std::derived_from<T, ColorTarget> TweenHandle
    color(T& target, const glm::vec4& rgba, float duration) {
        return makeColor(target, target, rgba, AxesAll, duration);
    }
    /// Alpha only.
    template <class T>
    requires std::derived_from<T, Component> && std::derived_from<T, ColorTarget> TweenHandle
    fade(T& target, float alpha, float duration) {
        return makeColor(target, target, glm::vec4(0, 0, 0, alpha), AxisW, duration);
    }

    // ---- plain values ----
    /// From getter() at the start to `to`; the setter gets each value. Link it to the object it
    /// writes into (TweenHandle::linkTo) so it ends with it.
    TweenHandle value(std::function<float()> getter, std::function<void(float)> setter, float to,
                      float duration);
    TweenHandle value(float from, float to, float duration, std::function<void(float)> setter);

    // ---- bulk control: every tween, those on one object, or those of one group id ----
    int killAll(bool complete = false);
    int killAll(const Object& target, bool complete = false);
    int killById(int id, bool complete = false);
    int pauseAll();
    int pauseAll(const Object& target);
    int pauseById(int id);
    int playAll();
    int playAll(const Object& target);
    int playById(int id);
    int restartAll(const Object& target);
    int rewindAll(const Object& target);
    /// Running (not yet ended) tweens, in all or on one object.
    int count() const;
    int count(const Object& target) const;
    bool isTweening(const Object& target) const { return count(target) > 0; }
    /// Pool slots made so far (the pool's high-water mark).
    int poolSize() const { return static_cast<int>(slots_.size()); }

    /// Advances every tween by the frame's scaled or unscaled time.
    void update(float scaledDt, float unscaledDt);
    void step(Phase phase, Engine& engine) override;

    const LifeToken& lifeToken() const { return life_; }

  private:
    friend class TweenHandle;
    struct Filter {
        const Object* target = nullptr;
        int id = 0;
        bool matches(const TweenState& s) const;
    };
    using Op = void (TweenManager::*)(std::uint32_t);

    TweenHandle make(TweenState::Kind kind, Object* target, float duration);
    TweenHandle makeColor(Component& owner, ColorTarget& target, const glm::vec4& to, std::uint8_t axes,
                          float duration);
    TweenState* resolve(std::uint32_t index, std::uint32_t generation) const;
    int forEach(const Filter& f, Op op);

    void begin(TweenState& s);
    void advance(std::uint32_t index, float dt);
    void apply(TweenState& s, float cycleFraction, int cycle);
    void applyFinal(TweenState& s);
    glm::vec4 read(const TweenState& s) const;
    void write(TweenState& s, const glm::vec4& v);
    bool targetGone(const TweenState& s) const;

    void opKill(std::uint32_t index) { end(index, false); }
    void opComplete(std::uint32_t index) { end(index, true); }
    void opPause(std::uint32_t index);
    void opPlay(std::uint32_t index);
    void opRestart(std::uint32_t index) { restart(index, true, false); }
    void opRewind(std::uint32_t index) { restart(index, false, true); }
    void restart(std::uint32_t index, bool withDelay, bool paused);
    /// Ends a tween: optionally jumps to its end and calls onComplete; the slot is reused after
    /// the current step (callbacks may still be on the stack).
    void end(std::uint32_t index, bool complete);
    void release(TweenState& s);
    void sweep();

    std::vector<std::unique_ptr<TweenState>> slots_;  ///< stable addresses: callbacks run in place
    std::vector<std::uint32_t> active_;               ///< in creation order
    std::vector<std::uint32_t> free_;
    bool stepping_ = false;
    LifeToken life_;
};

}  // namespace engine
