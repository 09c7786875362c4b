// SPDX-License-Identifier: MIT
#include "engine/render/light.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/render_world.h"

namespace engine {

// Turns the object's rotation into a unit light direction, and keeps the light listed in the
// RenderWorld while enabled, doing nothing without that system.
glm::vec3 Light::direction() const {
    return glm::normalize(transform().rotation() * glm::vec3(0, 0, -1));
}

void Light::onEnable() {
    if (auto* w = engine().system<RenderWorld>()) w->add(*this);
}
void Light::onDisable() {
    if (auto* w = engine().system<RenderWorld>()) w->remove(*this);
}

}  // namespace engine
