// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/weak_ref.h"
#include "engine/tween/catmull_rom_path.h"
#include "engine/tween/color_target.h"
#include "engine/tween/ease.h"

namespace engine {

/// Where a transform tween reads and writes: the world pose or the pose relative to the parent.
enum class Space : std::uint8_t { World, Local };

/// What a tween does when a cycle ends and more are due: start over, or run back the other way.
enum class LoopType : std::uint8_t { Restart, Yoyo };

/// Channels a tween touches; the others keep whatever they hold (so a move on x and another on
/// y can run on one object at once). W is a colour's alpha.
enum Axes : std::uint8_t { AxisX = 1, AxisY = 2, AxisZ = 4, AxisW = 8, AxesXYZ = 7, AxesAll = 15 };

/// One pooled tween, as the TweenManager keeps it. Game code only sees it through TweenHandle.
struct TweenState {
    enum class Kind : std::uint8_t { Position, Rotation, Scale, Color, Value, Path };

    // ---- settings (a handle may change them until the tween starts) ----
    Kind kind = Kind::Value;
    Space space = Space::World;
    std::uint8_t axes = AxesAll;
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    bool relative = false;   ///< the end value is added to the start value
    bool hasFrom = false;    ///< start from `from` instead of the current value
    bool unscaled = false;   ///< runs on real time, also while the time scale is 0
    bool keepAlive = false;  ///< stays (complete, paused at its end) until killed, so it can restart
    int loops = 1;           ///< cycles to run; -1 endless
    int id = 0;              ///< caller's group id for the bulk operations (0: none)
    float duration = 0.0f;   ///< seconds per cycle
    float delay = 0.0f;      ///< seconds before the first cycle
    int resolution = 10;     ///< path samples per segment
    glm::vec4 to{0.0f};
    glm::vec4 from{0.0f};
    std::vector<glm::vec3> waypoints;

    // ---- what it acts on; a tween whose linked target is gone ends silently ----
    bool hasTarget = false;  ///< `target` was set (transform tweens, linked values, colour owners)
    bool hasOwner = false;   ///< `owner` was set
    WeakRef<Object> target;
    WeakRef<Component> owner;      ///< for colour and value tweens bound to a component
    ColorTarget* color = nullptr;  ///< the owner seen as a colour target; valid while `owner` lives
    std::function<float()> getter;
    std::function<void(float)> setter;
    std::function<void()> onComplete;
    std::function<void()> onLoop;

    // ---- run state ----
    std::uint32_t generation = 0;
    bool used = false;
    bool paused = false;
    bool started = false;   ///< start and end values are captured
    bool complete = false;  ///< a kept-alive tween that reached its end
    int loopsDone = 0;
    float delayLeft = 0.0f;
    float elapsed = 0.0f;  ///< within the current cycle
    glm::vec4 start{0.0f}, end{0.0f};
    CatmullRomPath path;
};

}  // namespace engine
