// SPDX-License-Identifier: MIT
#include "gameplay/camera/camera_lead.h"

#include <algorithm>

#include "engine/character/character_motor.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace gameplay {

// Keeps this object ahead of its parent, the hero, by turning his facing into a signed target
// distance that the lead approaches each update. Without a parent it stays put.
float CameraLead::wanted() const {
    const engine::Transform* hero = transform().parent();
    const auto* motor = hero ? hero->object().getComponent<engine::CharacterMotor>() : nullptr;
    return motor ? static_cast<float>(motor->facing()) * LevelFraming::kLookAhead : 0.0f;
}

void CameraLead::place() {
    if (const engine::Transform* hero = transform().parent())
        transform().setPosition(hero->position() + glm::vec3(lead_, above, 0.0f));
}

void CameraLead::snap() {
    lead_ = wanted();
    place();
}

void CameraLead::onStart() {
    snap();
}

void CameraLead::onUpdate(float dt) {
    const float want = wanted(), step = kSwingSpeed * dt;
    // With dt 0.1 the step is 1, so a lead of 3 heading for -3 becomes 2; min and max stop it at
    // the target.
    lead_ = want > lead_ ? std::min(want, lead_ + step) : std::max(want, lead_ - step);
    place();
}

}  // namespace gameplay
