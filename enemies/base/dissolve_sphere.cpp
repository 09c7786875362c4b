// SPDX-License-Identifier: MIT
#include "enemies/base/dissolve_sphere.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"

namespace enemies {

// Each enabling gathers the body's meshes afresh and resets the amount; updates then raise it and
// push it to every mesh still alive.
void DissolveSphere::onEnable() {
    amount = 0.0f;
    if (engine::Object* f = flakes.get()) f->setActive(true);
    meshes_.clear();
    std::vector<engine::MeshRenderer*> found;
    if (engine::Object* b = body.get()) b->getComponentsInChildren(found, true);
    for (auto* m : found) meshes_.emplace_back(m);
    // Written at once, so meshes left dissolved by an earlier run show whole before the first
    // update.
    write();
}

void DissolveSphere::onUpdate(float dt) {
    amount = std::min(1.0f, amount + kRate * dt);
    write();
}

void DissolveSphere::write() {
    for (const auto& m : meshes_)
        if (engine::MeshRenderer* r = m.get()) r->properties().setFloat("_DissolveAmount", amount);
}

}  // namespace enemies
