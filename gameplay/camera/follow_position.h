// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/weak_ref.h"

namespace gameplay {

/// Keeps its object on another object's position (after every update of the frame).
class FollowPosition : public engine::Component {
  public:
    engine::WeakRef<engine::Object> target;
    void onLateUpdate(float) override {
        if (engine::Object* t = target.get()) transform().setPosition(t->transform().position());
    }
};

}  // namespace gameplay
