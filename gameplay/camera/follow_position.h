// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/weak_ref.h"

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
