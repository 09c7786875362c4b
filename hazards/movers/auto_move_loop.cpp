// SPDX-License-Identifier: MIT
#include "hazards/movers/auto_move_loop.h"

#include "engine/core/object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tween_manager.h"
#include "gameplay/layers/layers.h"
#include "hazards/movers/mover_models.h"

namespace hazards {

// Shuttles a solid platform between two marker objects by setting its position each frame.
// onUpdate picks one axis, and that method first compares the position with the bounds, then steps
// along directionMove, the only state carried between frames. With either marker missing the
// platform stands still.
void AutoMoveLoop::onCreate() {
    const glm::vec2 size = mapSize({2.0f, 0.4f});
    object().setLayer(gameplay::Layers::Ground);
    engine::RigidBody::Settings s;
    // The platform is placed by code, so forces and gravity must not move it as well.
    s.kinematic = true;
    s.useGravity = false;
    object().addComponent<engine::RigidBody>(s);
    object().addComponent<engine::BoxCollider>(glm::vec3(size, 1.0f));
    buildModel("Platform", MoverModels::platform(size, true));
}

void AutoMoveLoop::onUpdate(float dt) {
    if (moveX)
        MoveX(dt);
    else
        MoveY(dt);
}

void AutoMoveLoop::MoveX(float dt) {
    const engine::Object* a = point1.get();
    const engine::Object* b = point2.get();
    if (!a || !b) return;
    const float x = transform().position().x;
    auto* tweens = engine::TweenManager::current();
    // With bounds 0 and 4, a platform that overshot to 4.1 turns and heads back, and the direction
    // test keeps the turn from restarting while it is still outside. point1 must be the left one:
    // swapped, a platform between them flips direction every frame.
    if (x <= a->transform().position().x && directionMove != 1) {
        directionMove = 1;
        if (tweens) tweens->rotate(object(), {0, -180, 0}, 0.2f);
    } else if (x >= b->transform().position().x && directionMove != -1) {
        directionMove = -1;
        if (tweens) tweens->rotate(object(), {0, 0, 0}, 0.2f);
    }
    transform().setPosition(transform().position() +
                            glm::vec3(speed * static_cast<float>(directionMove) * dt, 0, 0));
}

void AutoMoveLoop::MoveY(float dt) {
    const engine::Object* a = point1.get();
    const engine::Object* b = point2.get();
    if (!a || !b) return;
    const float y = transform().position().y;
    if (y <= a->transform().position().y && directionMove != 1)
        directionMove = 1;
    else if (y >= b->transform().position().y && directionMove != -1)
        directionMove = -1;
    // Moves along the platform's own up while the bounds compare y only, so a tilted platform also
    // drifts sideways.
    transform().setPosition(transform().position() +
                            transform().up() * (speed * static_cast<float>(directionMove) * dt));
}

}  // namespace hazards
