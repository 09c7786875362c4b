// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/bounds.h"

namespace engine {

struct MeshVertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec4 color{1.0f};  ///< gamma-space vertex colour, multiplied with the material colour
    glm::vec2 uv{0.0f};
    float outline = 1.0f;  ///< share of the material's outline width here (0: small details inside a shape)
};

/// Triangle geometry kept on the CPU; the GL backend uploads it on first draw and again whenever
/// version() changes. Shared between renderers through shared_ptr (instancing groups by mesh).
class Mesh {
  public:
    Mesh();
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    /// Call after editing vertices or indices: recomputes the bounds and bumps the version.
    void changed();
    const Bounds& bounds() const { return bounds_; }
    std::uint64_t id() const { return id_; }
    unsigned version() const { return version_; }

    /// A unit quad in the x–y plane centred on the origin, facing +z (sprites, billboards).
    static const Mesh& quad();

  private:
    Bounds bounds_;
    std::uint64_t id_;
    unsigned version_ = 0;
};

}  // namespace engine
