// SPDX-License-Identifier: MIT
#include "gameplay/camera/simple_camera_controller.h"

#include "engine/core/object.h"
#include "gameplay/camera/smooth_damp.h"

namespace gameplay {

glm::vec3 SimpleCameraController::goal() const {
    const engine::Object* t = target.get();
    glm::vec3 aim = t ? t->transform().position() : transform().position();
    // Cameras look down their -z axis: the rig's viewing direction is its -forward.
    const glm::vec3 viewing = -transform().forward();
    return aim - viewing * distance_;
}

void SimpleCameraController::onStart() {
    if (target) cut();
}

void SimpleCameraController::cut() {
    transform().setPosition(goal());
    velocity_ = glm::vec3(0.0f);
}

void SimpleCameraController::onLateUpdate(float dt) {
    if (!target) return;
    transform().setPosition(smoothDamp(transform().position(), goal(), velocity_, smoothTime, dt));
}

}  // namespace gameplay
