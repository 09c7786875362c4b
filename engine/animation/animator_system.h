// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "engine/core/engine_system.h"
#include "engine/core/weak_ref.h"

namespace engine {

class Animator;

/// Advances every live Animator once a frame in the Animate phase, in the order they became
/// live. Animators join and leave by themselves as they are enabled and disabled.
class AnimatorSystem final : public EngineSystem {
  public:
    void add(Animator& animator);
    void remove(const Animator& animator);
    int count() const;
    void step(Phase phase, Engine& engine) override;

  private:
    std::vector<WeakRef<Animator>> animators_;
    bool stepping_ = false;
};

}  // namespace engine
