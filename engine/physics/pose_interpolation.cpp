// SPDX-License-Identifier: MIT
#include "engine/physics/pose_interpolation.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"

namespace engine {

// Shows bodies between their last two fixed-step poses, so motion looks smooth when frames and
// steps do not line up. After a fixed step the true poses are recorded, in the animate phase a
// blend is written into the transforms, and in the render phase the true poses are put back.
// Transform versions tell whether something else moved an object in between, and such a move is
// kept.
PoseInterpolation::PoseInterpolation() {
    drawn_.reserve(256);
}

void PoseInterpolation::step(Phase phase, Engine& engine) {
    switch (phase) {
        case Phase::FixedStep:
            // Systems run in the order they were added: the world has stepped and written back.
            record();
            break;
        case Phase::Animate:
            // The share of a step left over: 0.01 s of a 0.02 s step gives 0.5, halfway between
            // the two poses.
            showDrawnPoses(std::clamp(engine.time().fixedAccumulator() / Time::kFixedStep, 0.0, 1.0));
            break;
        case Phase::Render:
            restoreTruePoses();
            break;
        default:
            break;
    }
}

void PoseInterpolation::record() {
    auto* world = Engine::current() ? Engine::current()->system<PhysicsWorld>() : nullptr;
    if (!world) return;
    for (RigidBody* b : world->bodies()) {
        const Transform& t = b->transform();
        b->stepPoses_[0] = b->stepPoses_[1];
        b->stepPoses_[1] = {t.localPosition(), t.localRotation(), t.version(), true};
    }
}

void PoseInterpolation::showDrawnPoses(double alpha) {
    drawn_.clear();
    auto* world = Engine::current() ? Engine::current()->system<PhysicsWorld>() : nullptr;
    if (!world) return;
    const float a = static_cast<float>(alpha);
    for (RigidBody* b : world->bodies()) {
        const RigidBody::StepPose& from = b->stepPoses_[0];
        const RigidBody::StepPose& to = b->stepPoses_[1];
        Transform& t = b->transform();
        // Without two valid poses there is nothing to blend, and a changed version means the
        // object was moved after the last record.
        if (!from.valid || !to.valid || t.version() != to.version) continue;
        if (from.position == to.position && from.rotation == to.rotation) continue;
        // A jump this long is shown at once; blending would drag the object across the gap.
        if (glm::length(to.position - from.position) > kTeleport) continue;
        t.setLocalPosition(glm::mix(from.position, to.position, a));
        t.setLocalRotation(glm::slerp(from.rotation, to.rotation, a));
        b->drawnVersion_ = t.version();
        drawn_.emplace_back(*b);
    }
}

void PoseInterpolation::restoreTruePoses() {
    for (auto& w : drawn_) {
        RigidBody* b = w.get();
        if (!b) continue;
        Transform& t = b->transform();
        // Moved while drawn (late-update code): that move wins.
        if (t.version() != b->drawnVersion_) continue;
        RigidBody::StepPose& to = b->stepPoses_[1];
        t.setLocalPosition(to.position);
        t.setLocalRotation(to.rotation);
        // Writing the pose back can change the version; without this the next showDrawnPoses would
        // take it for an outside move and skip the body.
        to.version = t.version();
    }
    drawn_.clear();
}

}  // namespace engine
