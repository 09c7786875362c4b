// SPDX-License-Identifier: MIT
#include "effects/decor/emissive_oscillator.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace effects {

// Makes an object's emission swing between white and black. The colour depends on the time alone,
// repeating every 2 units: mid grey at 0, black at 0.5, white at 1.5. onStart looks up the
// renderer and its material, and onUpdate writes the colour to both.
glm::vec4 EmissiveOscillator::emissionAt(double t) {
    const float k = static_cast<float>(0.5 + 0.5 * std::sin(3.14159265358979 * t));
    return glm::mix(glm::vec4(1.0f), glm::vec4(0.0f, 0.0f, 0.0f, 1.0f), k);
}

void EmissiveOscillator::onStart() {
    auto* r = object().getComponent<engine::MeshRenderer>();
    emissiveRenderer = r;
    if (!r) return;
    r->material();  // gives the renderer its own copy, so the pulse stays on this object
    // Must follow the call above, so that this is the object's own copy.
    emissiveMaterial = r->sharedMaterial();
}

void EmissiveOscillator::onUpdate(float) {
    engine::MeshRenderer* r = emissiveRenderer.get();
    if (!r || !emissiveMaterial) return;
    const glm::vec4 c = emissionAt(engine().time().time());
    emissiveMaterial->setColor("_Emission", c);
    r->giEmission = c;
}

}  // namespace effects
