// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine {
class Animator;
}

namespace gameplay {

/// On a skin model's root: the two handles the hero takes from a freshly made model.
class SkinRig : public engine::Component {
  public:
    engine::WeakRef<engine::Animator> anim;  ///< the model's animator
    engine::WeakRef<engine::Object> hip;     ///< the ragdoll's root
};

}  // namespace gameplay
