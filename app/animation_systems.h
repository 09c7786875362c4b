// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class Engine;
}

namespace app {

/// Adds the Animate-phase services: tweens first, then animators (so that an animator's pose
/// wins over a tween on the same part within one frame).
void addAnimationSystems(engine::Engine& engine);

}  // namespace app
