// SPDX-License-Identifier: MIT
#include "engine/render/mesh_renderer.h"

#include "engine/core/object.h"

namespace engine {

// Gives a renderer its private material, cloned on the first call and reused until
// setSharedMaterial resets the flag, and computes world bounds, empty without a mesh.
Material& MeshRenderer::material() {
    if (!sharedMaterial_) sharedMaterial_ = std::make_shared<Material>();
    if (!ownMaterial_) {
        sharedMaterial_ = sharedMaterial_->clone();
        ownMaterial_ = true;
    }
    return *sharedMaterial_;
}

Bounds MeshRenderer::worldBounds() const {
    if (!mesh) return {};
    return mesh->bounds().transformed(transform().worldMatrix());
}

}  // namespace engine
