// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "engine/core/engine_system.h"
#include "engine/core/weak_ref.h"
#include "engine/render/frustum.h"

namespace engine {

class Renderer;

/// Decides each frame, after onLateUpdate, which renderers any live camera sees (world bounds
/// against the view volume; no GL involved, so headless runs get the same answers) and raises
/// onBecameVisible / onBecameInvisible on the live components of the renderer's object when
/// that changes. A renderer that stops being live while seen counts as becoming invisible.
class Visibility : public EngineSystem {
  public:
    void step(Phase phase, Engine& engine) override;

  private:
    std::vector<Frustum> frusta_;
    std::vector<WeakRef<Renderer>> changed_;
};

}  // namespace engine
