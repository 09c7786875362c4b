// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

/// Draws a mesh with a material at its object's transform. Renderers that share mesh and
/// material (and carry no own material copy) are drawn together in one instanced call, with
/// their property blocks as per-instance colour, emission and dissolve.
class MeshRenderer : public Renderer {
  public:
    MeshRenderer() : Renderer(Kind::Mesh) {}
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
        : Renderer(Kind::Mesh), mesh(std::move(mesh)), sharedMaterial_(std::move(material)) {}

    std::shared_ptr<Mesh> mesh;

    const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
    void setSharedMaterial(std::shared_ptr<Material> m) {
        sharedMaterial_ = std::move(m), ownMaterial_ = false;
    }
    /// This renderer's own material: the shared one is copied on first call, so changes stay here.
    Material& material();

    /// Per-object overrides ("_Color", "_Emission", "_DissolveAmount") that keep instancing.
    MaterialPropertyBlock& properties() { return block_; }
    const MaterialPropertyBlock& properties() const { return block_; }
    void setPropertyBlock(const MaterialPropertyBlock& b) { block_ = b; }

    /// The emissive colour that lights the surroundings (linear HDR): nearby surfaces pick up a
    /// glow of this colour (the brightest few are used as small point lights).
    glm::vec4 giEmission{0.0f};
    float giRange = 3.0f;

    Bounds worldBounds() const override;

  private:
    std::shared_ptr<Material> sharedMaterial_;
    bool ownMaterial_ = false;
    MaterialPropertyBlock block_;
};

}  // namespace engine
